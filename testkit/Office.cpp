#include "testkit/Office.h"

#include "platform/os/OsPath.h"
#include "platform/os/OsProcess.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

std::string Profile() {
  static const struct TProfile {
    std::string Folder = "/tmp/tolm-office-" + std::to_string(::getpid());
    ~TProfile() { std::filesystem::remove_all(Folder); }
  } profile;
  return profile.Folder;
}

} // namespace

std::string OfficeConvert(const std::string &File, const std::string &Format,
                          const std::string &Ending, const std::string &Folder,
                          const std::vector<std::string> &Args) {
  std::vector<std::string> args = {"soffice", "-env:UserInstallation=file://" + Profile(),
                                   "--headless"};
  args.insert(args.end(), Args.begin(), Args.end());
  args.insert(args.end(), {"--convert-to", Format, "--outdir", Folder, File});
  const int rc = OsProcessRun(args);
  EXPECT_EQ(rc, 0) << "LibreOffice (soffice) is needed; scripts/setup.sh installs it";
  const std::string name = std::filesystem::path(File).stem().string();
  const std::string out =
      Folder + (Folder.empty() || Folder.back() == '/' ? "" : "/") + name + Ending;
  EXPECT_TRUE(OsFileExists(out)) << out;
  return OsFileExists(out) ? out : std::string();
}
