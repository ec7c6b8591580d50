// The roads run on a screen of the size every window must fit, 1366 x 768, not the offscreen
// platform's 800 x 600: a window maximised there shows what a user's laptop shows.
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const bool ScreenSet = [] {
  const char *platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && std::strcmp(platform, "offscreen") == 0)
    ::setenv("QT_QPA_PLATFORM", (std::string("offscreen:configfile=") + TOLM_E2E_SCREEN).c_str(),
             1);
  return true;
}();

} // namespace
