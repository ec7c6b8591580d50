#pragma once
// The steps the tax declarations' roads share: the sender tab's values, and a declaration of
// a kind opened from the register, filled, saved, opened again and written as its XML file.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/output/EFFile.h"
#include "testkit/Pdf417Read.h"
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
  // which xmllint reads. With Barcode the file is printed through the real TolmTDP, whose
  // PDF417 decodes to the file's bytes. Each check shows Warnings warnings, every one answered
  // "Оставить так".
  void OlderRoad(const char *Kind, const char *Folder, const char *DocName,
                 const std::function<void(QDialog *)> &Fill, const char *Format,
                 bool Barcode = false, int Warnings = 0) {
    const auto kept = [Warnings](TScriptedUser &User) {
      for (int i = 0; i < Warnings; ++i)
        User.In("Внимание!").Answer(mrCancel);
    };
    const char *const Window = "FormD060";
    ASSERT_NO_FATAL_FAILURE(StartFresh());
    ASSERT_NO_FATAL_FAILURE(StarterKindChoose(Kind));
    ASSERT_NO_FATAL_FAILURE(FirmChoose());
    ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
      User.In(Window).Then([&](QDialog *f) {
        Fill(f);
        ClickButton(f, "BitBtnOK");
      });
      kept(User);
    }));
    const std::string folder = DocFolderOf(Folder);
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(FixtureCardRead(folder + "Main.LXB", "Основные")["Ф_КПП"], "770701001");
    std::string fileName;
    if (Barcode)
      BarcodeProgramLay();
    const TOpenerStandIn opener;
    ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
      User.In(Window).Then([](QDialog *f) {
        ClickButton(f, "BitBtnFile");
        ClickButton(f, "BitBtnCancel");
      });
      kept(User);
      User.In("FormEFFile").Then(Barcode ? FileBarcodePrint(fileName) : [&fileName](QDialog *w) {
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
    if (Barcode) {
      SCOPED_TRACE("stage: the file printed through TolmTDP and decoded back");
      const std::string pdf = StrBeforeLastChar(fileName, '.') + ".pdf";
      ASSERT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(pdf); }, 20000));
      TTempFolder work;
      EXPECT_EQ(Pdf417Read(work, pdf).Joined(), FileBytes(fileName));
    }
  }
};

} // namespace tolm::e2e
