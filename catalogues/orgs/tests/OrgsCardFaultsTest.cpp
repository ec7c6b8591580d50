// The organisations catalogue of the installed tree, opened through its exports as a form
// opens it, while the disk fails at each step of adding and saving a card in turn: each
// failure told, the card file walking whole as before or as after, its index agreeing once the
// window is opened again.
#include "forms/common/tests/FaultedDocumentFixture.h"
#include "framework/storage/tests/StoreFiles.h"

namespace {

class OrgsCardFaultsTest : public TFaultedDocumentFixture {
protected:
  void SetUp() override {
    CardAdd("Бета");
    Orgs.Candidates = {TreeFolder() + "Tolm/Dll/Orgs08a.dll"};
    ASSERT_TRUE(Orgs.LoadQuiet());
    Orgs.FileMainLxBSet(Settings.FileFirm);
    ASSERT_EQ(Orgs.Alarm(), 1);
  }
  void TearDown() override {
    Orgs.Retreat();
    TFaultedDocumentFixture::TearDown();
  }
  // A card added in the catalogue's window and saved from its editor.
  std::vector<std::string> CardAddedAndSaved(const std::string &Name) {
    Windows = {{"FormMain",
                [](QDialog *d) {
                  ClickButton(d, "BitBtnCardAdd");
                  d->QDialog::done(mrCancel);
                }},
               {"FormMainCard", [Name](QDialog *c) {
                  TypeInto(c, "EditName", Name);
                  TypeInto(c, "EditUName", "ООО " + Name);
                  TypeInto(c, "EditINN", "7707083893");
                  ClickButton(c, "BitBtnOK");
                }}};
    Boxes.clear();
    Watch();
    std::string ref;
    Orgs.ExecuteCard("", ref);
    User().Reset();
    Windows.clear();
    return Boxes;
  }
  // The card file's records as the engine walks them, and whether its index agrees once the
  // catalogue's window is opened again: its list checks the index's stamp against the card
  // file's and rebuilds a stale one.
  std::string Catalogue(bool Index) {
    Orgs.Retreat();
    Orgs.FileMainLxBSet(Settings.FileFirm);
    EXPECT_EQ(Orgs.Alarm(), 1);
    if (Index) {
      Windows = {{"FormMain", [](QDialog *d) { d->QDialog::done(mrCancel); }}};
      Watch();
      std::string ref;
      Orgs.ExecuteCard("", ref);
      User().Reset();
      Windows.clear();
    }
    std::string text;
    for (const std::string &r : RecordsDump(Settings.FileFirm, true))
      text += r + "\n";
    if (Index)
      text += IndexMatches(Settings.FileFirm) ? "index agrees" : "index differs";
    return text;
  }

  TDllOrgs08a Orgs;
};

TEST_F(OrgsCardFaultsTest, Orgs08aCardAddedAndSavedOnAFailingDiskIsToldAndLosesNothing) {
  BoxAnswer = mrYes;
  const int failed = EveryFaultBeforeOrAfter([&] { return CardAddedAndSaved("Ромашка"); },
                                             [&] { return Catalogue(false); });
  EXPECT_GT(failed, 5);
}

// A write failing at some steps leaves the index stale; the next opening of the window
// rebuilds it from the card file.
TEST_F(OrgsCardFaultsTest, Orgs08aCardAddedAndSavedOnAFailingDiskLeavesItsIndexAgreeing) {
  BoxAnswer = mrYes;
  EveryFaultBeforeOrAfter([&] { return CardAddedAndSaved("Ромашка"); },
                          [&] { return Catalogue(true); });
}

} // namespace
