#pragma once
// The road of the 2015 and 2016 imputed income tax declarations: a fresh data folder, the
// starter kind, an organisation, a new document from the register in the kind's plug-in. The
// user fills the sender, adds two pages through the page editor (one address through the
// address directory stand-in, February worked in part), computes Sections 3 and 1 and saves.
// Opened again, every key comes back and is saved unchanged; the XML file (read by xmllint,
// held against the plug-in's golden file) is printed through the real TolmTDP, whose PDF417
// decodes to the file's bytes. Then the kind changes forward through the register and the
// next form's editor opens the document recalculated.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/output/EFFile.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/Pdf417Read.h"
#include "tests/e2e/EnvdRoadSteps.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/e2e/TaxDeclRoadSteps.h"

#include <QTest>
#include <map>

namespace tolm::e2e {

class TEnvdOlderRoad : public TRoadTest {
protected:
  // The kind's module, its data folder ("ENVD15/"), the year of its documents and whether its
  // pages have line 105.
  TEnvdOlderRoad(std::string ModuleOf, std::string FolderOf, std::string YearOf, bool RateOf)
      : Module(std::move(ModuleOf)), Folder(std::move(FolderOf)), Year(std::move(YearOf)),
        Rate(RateOf), DocName("ЕНВД за 1 квартал " + Year),
        Prefix("NO_ENVD_7707_7707_7707083893770735001_" + Year + "0420_") {}

  std::string DocFolder() const { return DocFolderOf(Folder); }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(DocFolder() + "Main.LXB", "Основные");
  }
  std::vector<std::string> Items(const std::string &Key) const {
    return FixtureCardItems(DocFolder() + "Main.LXB", "Основные", Key);
  }

  // The document made, filled and saved.
  void Filled() {
    ASSERT_NO_FATAL_FAILURE(StartFresh());
    ASSERT_NO_FATAL_FAILURE(StarterKindChoose(Module));
    ASSERT_NO_FATAL_FAILURE(FirmChoose());
    ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
      User.In(Window)
          .Then([&](QDialog *f) {
            for (const auto &[name, value] : Sender)
              TypeInto(f, name, value);
            TypeInto(f, "EditKPP", "770735001");
            TypeInto(f, "EditDate", "20.04." + Year);
            TypeInto(f, "EditNum", "0");
            EnvdChoose(f, "ComboBoxKodPlace", 1); // 214
            for (int k = 0; k < 2; ++k)
              ClickButton(f, "PanelR2LxMasterBitBtnAdd");
            EnvdChoose(f, "ComboBoxR3s005k3", 0);
            TypeInto(f, "EditR3s020k3", "1000");
            for (const char *button : {"BitBtnR3Calc", "BitBtnR1Calc", "BitBtnOK"})
              ClickButton(f, button);
          })
          .In("FormStranica")
          .Then(EnvdPage("45382000", "", true, Rate))
          .In("Адрес в России")
          .Then(EnvdAddress)
          // The second page: another place in another region, part of February.
          .In("FormStranica")
          .Then(EnvdPage("46783000", "20", true, Rate))
          .In("Адрес в России")
          .Then([](QDialog *a) {
            TypeInto(a, "EditRegionCode", "50");
            TypeInto(a, "EditCityName", "Химки");
            TypeInto(a, "EditCityAbbr", "г");
            ClickButton(a, "BitBtnOK");
          });
    }));
    ASSERT_FALSE(DocFolder().empty());
    EXPECT_EQ(DocCardField(DocName, "ДД"), Year + "0420");
  }

  // Opened again, filed with its barcode and saved: every key as it was, the file as the
  // golden one but for the window's own GUID.
  void FiledAndSavedAgain() {
    const std::map<std::string, std::string> saved = MainCard();
    BarcodeProgramLay();
    const TOpenerStandIn opener;
    std::string fileName;
    ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
      User.In(Window)
          .Then([&](QDialog *f) {
            ClickButton(f, "BitBtnFile");
            ClickButton(f, "BitBtnOK");
          })
          .In("FormEFFile")
          .Then(FileBarcodePrint(fileName));
    }));
    EXPECT_EQ(MainCard(), saved);
    SCOPED_TRACE("stage: the XML file read by xmllint, held against its golden file and "
                 "printed through TolmTDP");
    ASSERT_EQ(StrLeft(fileName, int32_t(DocFolder().size())), DocFolder());
    const std::string name = StrDelLeft(fileName, int32_t(DocFolder().size()));
    ASSERT_EQ(StrLeft(name, int32_t(Prefix.size())), Prefix);
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", fileName}, out), 0) << out;
    const std::string guid = StrBeforeLastChar(StrDelLeft(name, int32_t(Prefix.size())), '.');
    std::string bytes = FileBytes(fileName);
    for (size_t at = bytes.find(guid); at != std::string::npos; at = bytes.find(guid, at))
      bytes.replace(at, guid.size(), Guid0);
    EXPECT_EQ(bytes, FileBytes(SourceFolder() + "/forms/envd/" + Module + "/tests/data/" + Prefix +
                               Guid0 + ".xml"));
    const std::string pdf = StrBeforeLastChar(fileName, '.') + ".pdf";
    ASSERT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(pdf); }, 20000));
    TTempFolder work;
    EXPECT_EQ(Pdf417Read(work, pdf).Joined(), FileBytes(fileName));
  }

  // "Изменить вид" from the register, the first kind offered taken: the boxes shown after it,
  // each answered OK, the last the register's own.
  std::vector<std::string> KindChanged(size_t Notices) {
    DocumentCard([](QDialog *c) {
      ClickButton(c, "BitBtnVeveChange");
      ClickButton(c, "BitBtnOK");
    });
    User().In("Внимание").Answer(mrYes);
    std::vector<std::string> boxes;
    for (size_t k = 0; k <= Notices; ++k)
      User().In(k < Notices ? "Внимание!" : "Сообщение").Then([&boxes](QDialog *b) {
        boxes.push_back(BoxText(b));
        b->done(mrOK);
      });
    ClickButton(Lord.get(), "BitBtnDoc");
    EXPECT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
    return boxes;
  }

  // The document opened in the plug-in of its new kind, chosen in the launcher: its program
  // text and line 040.
  std::pair<std::string, std::string> OpenedAgain(const std::string &Kind) {
    std::pair<std::string, std::string> seen;
    StarterKindChoose(Kind);
    DocumentAgain([&](TScriptedUser &User) {
      User.In(Window).Then([&](QDialog *f) {
        seen = {EnvdText(f, "EditApp"), EnvdText(f, "EditR3s040k3")};
        ClickButton(f, "BitBtnCancel");
      });
    });
    return seen;
  }

  static constexpr const char *Window = "FormD060";
  static constexpr const char *Guid0 = "0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0";
  const std::string Module, Folder, Year;
  const bool Rate;
  const std::string DocName, Prefix;
};

} // namespace tolm::e2e
