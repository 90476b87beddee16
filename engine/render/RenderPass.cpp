/*
 * Walks the object trees of the loaded scenes, gathers their drawables into a world and a screen
 * list, sorts each list and draws it back to front. Collector numbers entries as it meets them,
 * which settles ties in layer and order. CollectWorld and CollectScreen run the same walk with
 * only one list set, so they give the order Render draws in. Without a main camera the world list
 * is left undrawn, while the screen list is still drawn.
 */
#include "engine/render/RenderPass.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SortingLayers.h"

namespace rf {
namespace {

struct Entry {
  Drawable* drawable;
  int layer;
  int order;
  int sequence;  // hierarchy order
};

struct Collector {
  std::vector<Entry>* world = nullptr;
  std::vector<Entry>* screen = nullptr;
  int sequence = 0;

  // An inactive or dying object cuts off its whole subtree. Layer and order are passed by value,
  // so an override reaches this object's later components and its descendants but not its
  // siblings.
  void Visit(const Object& object, int screenLayer, int screenOrder) {
    if (!object.ActiveInHierarchy() || object.IsPendingDestroy()) return;
    for (const auto& component : object.Components()) {
      if (!component->IsDrawable()) continue;
      auto* drawable = static_cast<Drawable*>(component.get());
      if (!drawable->Enabled() || drawable->IsDestroyed()) continue;
      if (drawable->space == DrawSpace::World) {
        if (world) {
          world->push_back(
              {drawable, SortingLayers::Order(drawable->sortingLayer), drawable->orderInLayer, sequence++});
        }
      } else {
        if (drawable->overrideSorting) {
          screenLayer = SortingLayers::Order(drawable->sortingLayer);
          screenOrder = drawable->orderInLayer;
        }
        // The counter is shared by both lists and skips drawables whose list is unset, so the
        // numbers have meaning only relative to each other within one walk.
        if (screen) screen->push_back({drawable, screenLayer, screenOrder, sequence++});
      }
    }
    for (const auto& child : object.Children()) Visit(*child, screenLayer, screenOrder);
  }

  void VisitAll() {
    int uiLayer = SortingLayers::Exists("UI") ? SortingLayers::Order("UI") : 0;
    for (Scene* scene : SceneManager::LoadedScenes()) {
      for (const auto& root : scene->Roots()) Visit(*root, uiLayer, 0);
    }
  }
};

void SortEntries(std::vector<Entry>& entries) {
  std::sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
    if (x.layer != y.layer) return x.layer < y.layer;
    if (x.order != y.order) return x.order < y.order;
    // Sequence numbers are unique within a walk, so the result is fully determined even though
    // std::sort is not stable.
    return x.sequence < y.sequence;
  });
}

void DrawAll(RenderDevice& device, const std::vector<Entry>& entries) {
  for (const Entry& entry : entries) {
    device.SetTransform(entry.drawable->DrawTransform());
    device.SetOpacity(entry.drawable->DrawOpacity());
    entry.drawable->Draw(device);
    // Drops any clip the drawable left set, which would otherwise cut off the next one.
    device.ClearClip();
  }
  device.SetOpacity(1);
  device.ResetTransform();
}

}  // namespace

void RenderPass::CollectWorld(std::vector<Drawable*>& out) {
  std::vector<Entry> entries;
  Collector collector;
  collector.world = &entries;
  collector.VisitAll();
  SortEntries(entries);
  // Appends to the caller's list without clearing it first.
  for (const Entry& e : entries) out.push_back(e.drawable);
}

void RenderPass::CollectScreen(std::vector<Drawable*>& out) {
  std::vector<Entry> entries;
  Collector collector;
  collector.screen = &entries;
  collector.VisitAll();
  SortEntries(entries);
  for (const Entry& e : entries) out.push_back(e.drawable);
}

void RenderPass::Render(RenderDevice& device, int widthPx, int heightPx) {
  std::vector<Entry> world;
  std::vector<Entry> screen;
  Collector collector;
  collector.world = &world;
  collector.screen = &screen;
  collector.VisitAll();

  Camera* camera = Camera::Main();
  device.ClearClip();
  device.Clear(camera ? camera->backgroundColor : kLetterboxColor);
  if (camera) {
    SortEntries(world);
    // The view must be set before DrawAll, whose SetTransform calls combine it with each
    // drawable's transform.
    device.SetView(camera->ViewFor(widthPx, heightPx));
    DrawAll(device, world);
  }
  SortEntries(screen);
  device.SetView(Canvas::ViewFor(widthPx, heightPx));
  DrawAll(device, screen);
}

}  // namespace rf
