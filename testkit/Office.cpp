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

std::string Convert(const std::string &document, const std::string &format,
                    const std::string &ending) {
  const std::string folder = FolderOf(document) + "office/";
  const int rc = OsProcessRun({"soffice", "-env:UserInstallation=file://" + Profile(), "--headless",
                               "--convert-to", format, "--outdir", folder, document});
  EXPECT_EQ(rc, 0) << "LibreOffice (soffice) is needed; scripts/setup.sh installs it";
  const std::string base = document.substr(FolderOf(document).size());
  const std::string out = folder + base.substr(0, base.rfind('.')) + ending;
  EXPECT_TRUE(OsFileExists(out)) << out;
  return OsFileExists(out) ? FileBytes(out) : std::string();
}

std::string WithoutBom(const std::string &text) {
  return text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text;
}

} // namespace

std::string TOffice::Text(const std::string &Document) {
  return Cp1251OfUtf8(WithoutBom(Convert(Document, "txt:Text", ".txt")));
}

std::string TOffice::Flat(const std::string &Document) {
  return Convert(Document, "fodt", ".fodt");
}
