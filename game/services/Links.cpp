/*
 * Turns a settings asset into one read-only set of link texts shared by every caller.
 */
#include "game/services/Links.h"

#include "engine/content/AssetReader.h"

namespace game {

const Links& Links::Get() {
  // The static's initializer runs on the first call only, even with several threads.
  static const Links links = [] {
    Links loaded;
    rf::Asset asset = rf::Asset::Load("Config/Links");
    rf::AssetNode root = asset.Root();
    loaded.community = root.GetString("community", "");
    loaded.communityPost = root.GetString("communityPost", "");
    loaded.storeRate = root.GetString("storeRate", "");
    loaded.storeUpdate = root.GetString("storeUpdate", "");
    return loaded;
  }();
  return links;
}

}  // namespace game
