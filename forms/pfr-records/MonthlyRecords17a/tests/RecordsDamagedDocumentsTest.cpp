// The personal-records plug-ins of the installed tree (the DSV-3 register, the SZV-6 packs,
// SZV-M) opened through Execute over cut and overwritten copies of the file their parameters
// card is kept in: each copy is told and the window stays closed, or the window shows what
// was saved; never an empty new document.
#include "forms/common/tests/DamagedDocumentFixture.h"

#include <QComboBox>
#include <filesystem>

namespace {

class RecordsDamagedDocumentsTest : public TDamagedDocumentFixture {
protected:
  RecordsDamagedDocumentsTest() {
    ModuleCopy("SysDll/ServicePeriods08a.so", SysDll + "ServicePeriods08a.so");
  }
  // An employer with its registration number, in the folder the register gives.
  std::string Employer(const std::string &Folder) {
    std::filesystem::create_directories(Folder);
    Settings.PathJob = Folder;
    const std::string ref = CardAdd("ООО \"Ромашка\"");
    CardFieldsSet(ref, {{"РНР", "087-001-123456"}, {"ИНН", "7707083893"}, {"КПП", "770101001"}});
    return ref;
  }
};

TEST_F(RecordsDamagedDocumentsTest, Dsv3_2016SzvPacks2013AndSzvM2017DamagedCardsAreToldNeverEmpty) {
  struct TRun {
    std::string Folder;
    TDamagedDocCase Case;
  };
  const std::vector<TRun> runs = {
      {Data + "PFR/DSV3_0000001/",
       {.Module = "ExtraContrib16a",
        .Values = {"ДСВ-3", "", "2016", "", "1", "20160715", "7"},
        .Window = "FormRekv",
        .Field = "EditNPl",
        .Typed = "4321",
        .File = "Rekv.LXB",
        .Fill =
            [](QDialog *f) {
              static_cast<QComboBox *>(ChildNamed(f, "ComboBox1"))->setCurrentIndex(6);
              TypeInto(f, "EditDatePl", "10.07.2016");
              TypeInto(f, "EditIsplPl", "11.07.2016");
              TypeInto(f, "EditDateUpl", "2016");
            },
        .Lists = {"FormSpis"},
        .SaveAnswer = mrOK}},
      {Data + "PFR/SZV6_0000001/",
       {.Module = "PersRecords64_13a",
        .Values = {"СЗВ-6", "", "2013", "03", "1", "20140115", "5"},
        .Window = "FormRekv",
        .Field = "EditRNR",
        .Typed = "087-001-012345",
        .File = "Rekv.LXB",
        .Fill = nullptr,
        .Lists = {"FormKard"},
        .SaveAnswer = mrOK}},
      {Data + "SZVM/M0000001/",
       {.Module = "MonthlyRecords17a",
        .Values = {"СЗВ-М", "", "2017", "05", "2", "20170610", "17"},
        .Window = "FormMain",
        .Field = "EditNameK",
        .Typed = "ROMASHKA",
        .File = "Main.LXB",
        .Fill = nullptr,
        .Lists = {},
        .SaveAnswer = mrCancel}}, // "Сохранить" over the check's errors
  };
  for (TRun run : runs) {
    SCOPED_TRACE(run.Case.Module);
    run.Case.Values[dvFirm] = Employer(run.Folder);
    ASSERT_NO_FATAL_FAILURE(TreeFormLoad(run.Case.Module));
    EveryDamageTold(run.Case);
    Form.Unload();
  }
}

} // namespace
