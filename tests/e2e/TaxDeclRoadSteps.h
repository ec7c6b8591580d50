#pragma once
// The steps the tax declarations' roads share: the sender tab's values, and a declaration of
// a kind opened from the register, filled, saved, opened again and written as its XML file.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/output/EFFile.h"
#include "tests/e2e/RoadFixture.h"

#include <QTest>
#include <functional>

namespace tolm::e2e {

// The sender tab as the roads of the tax declarations fill it.
inline const std::vector<std::pair<const char *, std::string>> Sender = {
    {"EditFNSK", "7707"},
    {"EditFNSA", "7707"},
    {"EditKPP", "770701001"},
    {"EditOKVED", "47.11"},
    {"EditTel", "495-1234567"},
    {"EditPodpisantName0", "Сидоров"},
    {"EditPodpisantName1", "Сидор"},
    {"EditPodpisantName2", "Сидорович"}};

class TTaxDeclRoadTest : public TRoadTest {
public:
  // A fresh start with the kind and an organisation, a document of DocName in the window
  // "FormD060" filled by Fill and saved, opened again and written as its file of Format,
  // which xmllint reads.
  void OlderRoad(const char *Kind, const char *Folder, const char *DocName,
                 const std::function<void(QDialog *)> &Fill, const char *Format) {
    const char *const Window = "FormD060";
    ASSERT_NO_FATAL_FAILURE(StartFresh());
    ASSERT_NO_FATAL_FAILURE(StarterKindChoose(Kind));
    ASSERT_NO_FATAL_FAILURE(FirmChoose());
    ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
      User.In(Window).Then([&](QDialog *f) {
        Fill(f);
        ClickButton(f, "BitBtnOK");
      });
    }));
    const std::string folder = DocFolderOf(Folder);
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(FixtureCardRead(folder + "Main.LXB", "Основные")["Ф_КПП"], "770701001");
    std::string fileName;
    ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
      User.In(Window)
          .Then([](QDialog *f) {
            ClickButton(f, "BitBtnFile");
            ClickButton(f, "BitBtnCancel");
          })
          .In("FormEFFile")
          .Then([&fileName](QDialog *w) {
            auto *file = static_cast<TFormEFFile *>(w);
            ASSERT_TRUE(QTest::qWaitFor(
                [file] { return file->BuildState() != TFormEFFile::TBuild::Pending; }, 10000));
            file->SaveDialogInit();
            ASSERT_TRUE(file->FileSaveQuiet());
            fileName = file->SaveDialog1.FileName;
            ClickButton(w, "BitBtnCancel");
          });
    }));
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", fileName}, out), 0) << out;
    EXPECT_EQ(XmlPathOf(fileName, "string(/*/@ВерсФорм)"), Format);
  }
};

} // namespace tolm::e2e
