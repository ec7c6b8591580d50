// The 2015 RSV-2 farm calculation of the installed tree run through its exports while the disk
// fails at each step in turn: its save and its next period each told and the calculation
// reading as before or as after, its exchange file whole under its name or absent.
#include "forms/common/tests/FaultedDocumentFixture.h"
#include "framework/storage/tests/StoreFiles.h"

namespace {

class PfrFarmCalc15aFaultsTest : public TFaultedDocumentFixture {
protected:
  void SetUp() override {
    Values = {"РСВ-2", CardAdd("Иванов", {"Иванов", "Иван", "Иванович"}), "2015", "4", "7",
              "20160210", "1"};
    CardFieldsSet(Values[dvFirm], {{"ИНН", "500100732259"},
                                   {"ПФН", "112-233-445 95"},
                                   {"РНИП", "087-001-000123"},
                                   {"ОКВЭД", "01.11"},
                                   {"ФДр", "19600515"},
                                   {"ОТ", "8-495-1234567"}});
    ASSERT_NO_FATAL_FAILURE(TreeFormLoad("PfrFarmCalc15a"));
    // A calculation of one member for the whole year, as a sound session saved it.
    RecordsAppend(Job + "Main.LXB", {{{"К", "Код"}},
                                     {{"К", "Основные"},
                                      {"Number", "1"},
                                      {"П22_И0", "Иванов"},
                                      {"П22_И1", "Иван"},
                                      {"П22_И2", "Иванович"},
                                      {"П22_НС", "112-233-445 95"},
                                      {"П22_ГР", "1960"},
                                      {"П22_Д1", "20150101"},
                                      {"П22_Д2", "20151231"},
                                      {"П22_СЧ", "18610.80"},
                                      {"П22_Ф", "3650.58"}}});
    BoxAnswer = mrCancel; // the check's warnings passed over
  }
  static TWindowStep SavedWith(const std::string &Tel) {
    return [Tel](QDialog *d) {
      Type(d, "EditTel", Tel);
      ClickButton(d, "BitBtnOK");
    };
  }
  std::string Document() const {
    std::string text = FolderShown(Job);
    for (const std::string &r : RecordsDump(Job + "Main.LXB"))
      text += r + "\n";
    return text;
  }
};

TEST_F(PfrFarmCalc15aFaultsTest, Rsv2_2015SaveOnAFailingDiskIsToldAndLosesNothing) {
  Run({{"FormMain", SavedWith("4951111111")}});
  EveryFaultBeforeOrAfter([&] { return Run({{"FormMain", SavedWith("4952222222")}}); },
                          [&] { return Document(); });
}

TEST_F(PfrFarmCalc15aFaultsTest, Rsv2_2015NextPeriodSavedOnAFailingDiskIsToldAndLosesNothing) {
  Run({{"FormMain", SavedWith("4951111111")}});
  const TWindowStep next = [this](QDialog *d) {
    BoxAnswer = mrOK; // "Перевести расчет на следующий период"
    ClickButton(d, "BitBtnNextPeriod");
    BoxAnswer = mrCancel;
    ClickButton(d, "BitBtnOK");
  };
  EveryFaultBeforeOrAfter([&] { return Run({{"FormMain", next}}); }, [&] { return Document(); });
}

TEST_F(PfrFarmCalc15aFaultsTest, Rsv2_2015ExchangeFileOnAFailingDiskIsToldAndWholeOrAbsent) {
  Run({{"FormMain", SavedWith("4951111111")}});
  int failed = 0;
  std::map<std::string, TWindowStep> steps = FileSteps("SpisXml", failed);
  steps["FormMain"] = [](QDialog *d) {
    ClickButton(d, "BitBtnFile");
    ClickButton(d, "BitBtnCancel");
  };
  Run(steps);
  EXPECT_GT(failed, 10);
}

} // namespace
