// The 2017 SZV-STAZH report of the installed tree run through its exports while the disk fails
// at each step in turn: its save told and the report reading as before or as after, its
// exchange file whole under its name or absent.
#include "forms/common/tests/FaultedDocumentFixture.h"

namespace {

class ServiceRecords17aFaultsTest : public TFaultedDocumentFixture {
protected:
  void SetUp() override {
    ModuleCopy("SysDll/ServicePeriods08a.so", SysDll + "ServicePeriods08a.so");
    Values = {"СЗВ-СТАЖ", CardAdd("ООО \"Ромашка\""), "2017", "0", "0", "20180115", ""};
    CardFieldsSet(Values[dvFirm], {{"РНР", "087-001-123456"},
                                   {"ИНН", "7707083893"},
                                   {"КПП", "770701001"},
                                   {"ДД", "Директор"},
                                   {"ДФ", "Сидоров"},
                                   {"ДИ", "Петр"},
                                   {"ДО", "Ильич"}});
    ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ServiceRecords17a"));
    BoxAnswer = mrCancel; // the check's warnings passed over
    // A report of one person, as a sound session saved it.
    Run({{"FormMain",
          [](QDialog *d) {
            ClickButton(d, "PanelPersonsLxMasterBitBtnAdd");
            ClickButton(d, "BitBtnOK");
          }},
         {"FormSmallRaschet", [](QDialog *e) {
            TypeInto(e, "EditF", "Иванов");
            TypeInto(e, "EditI", "Иван");
            TypeInto(e, "EditO", "Иванович");
            TypeInto(e, "EditSNILS", "112-233-445 95");
            ClickButton(e, "BitBtnOK");
          }}});
    ASSERT_EQ(Shown("FormMain", {"EditSTJD"}), "EditSTJD=1\n");
  }
  static TWindowStep SavedWith(const std::string &Job) {
    return [Job](QDialog *d) {
      TypeInto(d, "EditBossJob", Job);
      ClickButton(d, "BitBtnOK");
    };
  }
};

TEST_F(ServiceRecords17aFaultsTest, Szvs2017SaveOnAFailingDiskIsToldAndLosesNothing) {
  EveryFaultBeforeOrAfter(
      [&] { return Run({{"FormMain", SavedWith("Генеральный директор")}}); },
      [&] { return Shown("FormMain", {"EditBossJob", "EditBossName", "EditSTJD"}); });
}

TEST_F(ServiceRecords17aFaultsTest, Szvs2017ExchangeFileOnAFailingDiskIsToldAndWholeOrAbsent) {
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
