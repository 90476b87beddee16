#pragma once
// The links the game opens (community page and post, store pages), read from the settings
// asset "Config/Links".
#include <string>

namespace game {

struct Links {
  std::string community;
  std::string communityPost;
  std::string storeRate;
  std::string storeUpdate;

  // Loaded once; a missing or broken asset logs and leaves the links empty (nothing opens).
  static const Links& Get();
};

}  // namespace game
