#include "testkit/Office.h"

#include "platform/os/Cp1251.h"
#include "platform/os/OsPath.h"
#include "platform/os/OsProcess.h"
#include "testkit/TestKit.h"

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

std::string FolderOf(const std::string &name) { return name.substr(0, name.rfind(OsPathSep) + 1); }

std::string Converted(const std::string &Document, const std::string &Format,
                      const std::string &Ending) {
  const std::string out = OfficeConvert(Document, Format, Ending, FolderOf(Document) + "office/");
  return out.empty() ? std::string() : FileBytes(out);
}

std::string WithoutBom(const std::string &text) {
  return text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text;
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
  const std::string base = File.substr(FolderOf(File).size());
  const std::string out = Folder + (Folder.empty() || Folder.back() == OsPathSep ? "" : "/") +
                          base.substr(0, base.rfind('.')) + Ending;
  EXPECT_TRUE(OsFileExists(out)) << out;
  return OsFileExists(out) ? out : std::string();
}

std::string TOffice::Text(const std::string &Document) {
  return Cp1251OfUtf8(WithoutBom(Converted(Document, "txt:Text", ".txt")));
}

std::string TOffice::Flat(const std::string &Document) {
  return Converted(Document, "fodt", ".fodt");
}
