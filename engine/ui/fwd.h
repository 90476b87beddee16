#pragma once
// Forward declarations of the UI folder.
namespace rf {
class Button;
class CanvasGroup;
class Image;
class Input;
class Label;
class PointerHandler;
class Selectable;
class Slider;
class Toggle;
class Ui;
class UiRouter;
class Widget;
struct Pointer;
struct PointerEventData;
}  // namespace rf
