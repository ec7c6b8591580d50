// The 2017 2-NDFL certificates of the installed tree run through their exports while the disk
// fails at each step in turn: the parameters' save and a certificate's save each told and the
// document reading as before or as after, the certificates' file whole under its name or absent.
#include "forms/common/tests/FaultedDocumentFixture.h"
#include "framework/storage/tests/StoreFiles.h"

#include "forms/ndfl2/common/FormP050.h"

namespace {

class CertFaultsTest : public TFaultedDocumentFixture {
protected:
  void SetUp() override {
    ModuleCopy("SysDll/DbfAccess08a.so", SysDll + "DbfAccess08a.so");
    for (const char *m : {"PayTotals16a", "PayTotals08a", "AccrualsDed12a"})
      ModuleCopy(std::string("SysDll/") + m + ".so", SysDll + m + ".so");
    const std::string ref = CardAdd("Ромашка");
    CardFieldsSet(ref, {{"ЮН", "ООО Ромашка"},
                        {"ИНН", "7707083893"},
                        {"КПП", "770701001"},
                        {"ФНС", "7701"},
                        {"ОКТМО", "45382000"},
                        {"ДФ", "Петров"},
                        {"ДИ", "Петр"},
                        {"ДО", "Петрович"}});
    Values = {"Справки за 2017", ref, "2017", "", "", "20180215", "1"};
    RecordsAppend(Job + "People.LXB", {{{"К", "Код"}},
                                       {{"К", "2"},
                                        {"ФН", "2"},
                                        {"ФФ", "Сидоров"},
                                        {"ФИ", "Петр"},
                                        {"ФС", "1"},
                                        {"ФДр", "19750601"},
                                        {"ФГ", "643"},
                                        {"ФМ", "21"},
                                        {"ФМн", "45 02 654321"},
                                        {"Nk", "99"}}});
    ASSERT_NO_FATAL_FAILURE(TreeFormLoad("IncomeCert17a"));
  }
  // The first certificate of the list opened.
  static void CardEdited(QDialog *d) {
    static_cast<ndfl2::TFormP050 *>(d)->View->LineSelect(0);
    ClickButton(d, "BitBtnEdit");
  }
  // The parameters accepted, then List run in the certificates' list and the list closed.
  std::map<std::string, TWindowStep> InList(const TWindowStep &List) {
    return {{"FormI050Job", [](QDialog *d) { ClickButton(d, "BitBtnOK"); }},
            {"FormP050", [List](QDialog *d) {
               List(d);
               ClickButton(d, "BitBtnCancel");
             }}};
  }
};

TEST_F(CertFaultsTest, Ndfl2_2017ParametersSavedOnAFailingDiskAreToldAndLoseNothing) {
  const auto saved = [](const std::string &Tel) {
    return std::map<std::string, TWindowStep>{
        {"FormI050Job",
         [Tel](QDialog *d) {
           Type(d, "EditTel", Tel);
           ClickButton(d, "BitBtnOK");
         }},
        {"FormP050", [](QDialog *d) { ClickButton(d, "BitBtnCancel"); }}};
  };
  Run(saved("4951111111"));
  EveryFaultBeforeOrAfter([&] { return Run(saved("4952222222")); },
                          [&] {
                            return Shown("FormI050Job", {"EditTel", "EditFirmName"});
                          });
}

TEST_F(CertFaultsTest, Ndfl2_2017ACertificateSavedOnAFailingDiskIsToldAndLosesNothing) {
  Answers["Результаты проверки"] = mrCancel; // "Оставить так": the warnings do not stop the save
  std::map<std::string, TWindowStep> steps = InList(CardEdited);
  steps["FormP050Job"] = [](QDialog *d) {
    TypeInto(d, "EditName", "Сидоренко");
    ClickButton(d, "BitBtnOK");
  };
  // A save given up leaves the certificate closed until it is unlocked by hand, as the box
  // says: the user's "Разблокировать", then the certificate opened.
  const TWindowStep unlocked = [](QDialog *d) {
    static_cast<ndfl2::TFormP050 *>(d)->View->LineSelect(0);
    ClickButton(d, "BitBtnUnlock");
    CardEdited(d);
  };
  EveryFaultBeforeOrAfter(
      [&] { return Run(steps); },
      [&] {
        return Shown("FormP050Job", {"EditName", "EditName1", "EditNumber"}, InList(unlocked));
      });
}

TEST_F(CertFaultsTest, Ndfl2_2017TheFileOnAFailingDiskIsToldAndWholeOrAbsent) {
  int failed = 0;
  std::map<std::string, TWindowStep> steps = FileSteps("FormP050File", failed);
  for (auto &[name, step] : InList([](QDialog *d) { ClickButton(d, "BitBtnFile"); }))
    steps[name] = step;
  Run(steps);
  EXPECT_GT(failed, 10);
}

} // namespace
