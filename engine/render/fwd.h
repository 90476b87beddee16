#pragma once
// Forward declarations of the render folder.
namespace rf {
class Camera;
class Drawable;
class LineRenderer;
class RenderDevice;
class RenderPass;
class SdlRenderDevice;
class ShapeRenderer;
class TextRenderer;
struct PixelBuffer;
struct TextStyle;
struct Transform2D;
struct View;
}  // namespace rf
