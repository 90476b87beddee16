#pragma once
// For content builders (tools/): a resource made from other content is either compared with
// the shipped file (--check) or written over it.
#include <optional>
#include <string>
#include <string_view>

namespace rf {

class GeneratedResource {
 public:
  // The command line every builder takes: [--resources DIR] [--texts] [--check]. --resources
  // switches the resource root; nullopt (usage printed) on anything else.
  struct Options {
    bool texts = false;  // also regenerate the authoring texts from the builder's rules
    bool check = false;  // compare instead of writing
  };
  static std::optional<Options> ParseOptions(int argc, char** argv, std::string_view toolName);

  enum Status { Same = 0, Differs = 1, Failed = 2 };

  // `ext` is "txt" or "json". With `check` reports whether the shipped resource equals `text`;
  // otherwise writes it (creating folders). Differences and failures are printed with the path.
  static int CheckOrWrite(const std::string& resource, std::string_view ext, const std::string& text,
                          bool check);
};

}  // namespace rf
