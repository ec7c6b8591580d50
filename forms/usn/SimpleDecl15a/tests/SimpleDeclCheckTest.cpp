// The check of the 2015 declaration: each case changes a declaration that passes and names
// the boxes it shows, whether the check passes and where the user is sent.
#include "forms/usn/SimpleDecl15a/tests/Fixture.h"

namespace simpledecl15a {
namespace {

using usn::TFormD060;

class SimpleDeclCheckTest : public TDeclFixture {};

// Sets one box of the form by its object name. A combo box takes the value as edit text, not as a
// choice from its list, so a case can enter a code the list lacks or one with spaces around it;
// this works only on an editable combo box. Lists that are chosen by position are set through
// setCurrentIndex instead.
void Put(TFormD060 &F, const std::string &Name, const std::string &Value) {
  QWidget *c = F.findChild<QWidget *>(CpToQt(Name));
  // The cast gives null for a widget of another class, and that sends plain edits to TextSet. It
  // also gives null when no child has the name, so the names must match the form's exactly.
  if (auto *combo = qobject_cast<QComboBox *>(c))
    combo->setEditText(CpToQt(Value));
  else
    TextSet(c, Value);
}

// An organisation's declaration of object 1 with Section 1.1 and 2.1.1, no reorganisation.
void Passing(TFormD060 &F) {
  // Index 0 is the organisation and index 1 the person; the names, INN and place code below have
  // to agree with this choice.
  F.Sender->Fields.Combo("ComboBoxType")->setCurrentIndex(0);
  // The index is a position in the list, not the code: index 2 shows "2 - Слияние", but index 6
  // shows "0 - Ликвидация".
  F.Sender->Fields.Combo("ComboBoxReorg")->setCurrentIndex(0);
  F.Sender->Fields.Combo("ComboBoxPodpisant")->setCurrentIndex(0);
  for (const auto &[name, value] :
       std::vector<std::pair<const char *, const char *>>{{"EditNameUL", "ООО Ромашка"},
                                                          {"EditINN", "7707083893"},
                                                          {"EditKPP", "770701001"},
                                                          {"EditPodpisantName0", "Петров"},
                                                          {"EditPodpisantName1", "Петр"},
                                                          {"EditPodpisantName2", "Петрович"},
                                                          {"EditDate", "20.03.2016"},
                                                          {"EditYear", "2015"},
                                                          {"EditNum", "0"},
                                                          {"ComboBoxR11s010k3", "45382000"},
                                                          {"ComboBoxR11s030k3", ""},
                                                          {"ComboBoxR11s060k3", ""},
                                                          {"ComboBoxR11s090k3", ""}})
    Put(F, name, value);
  F.Sender->CodeSet("ComboBoxKodPlace", "210");
  F.ComboBoxKodObj->setCurrentIndex(0);
  // Index 0 is sign "1", which suits an organisation; index 1 is sign "2" and index -1 leaves the
  // sign unset, and both of those are refused for this declaration.
  static_cast<QComboBox *>(F.Line("R21s102k3"))->setCurrentIndex(0);
  // Section 3 has no rows here, and marking it present without rows would fail the check.
  F.Section3->CheckBoxR3ok->setChecked(false);
}

const char Oktmo11[] =
    "\rЕсли \"Код по ОКТМО\" изменялся\rв течение налогового периода, то\rон должен быть "
    "указан в Разделе 1.1\rв Строках 010, 030, 060, 090!\r\rЕсли же не изменялся, то он "
    "должен\rбыть указан только в Строке 010,\rа Строки 030, 060, 090 не заполняются!\r";

// The notice of a chosen reorganisation comes under its own caption.
TEST_F(SimpleDeclCheckTest, ReorganisationNoticeUnderItsCaption) {
  // Set inside the window's step, which runs during Execute, so it has to outlive that lambda and
  // is read only after Execute returns.
  bool passed = false;
  User().In("FormD060").Then([&](QDialog *D) {
    TFormD060 &f = Form(D);
    Passing(f);
    f.Sender->Fields.Combo("ComboBoxReorg")->setCurrentIndex(6);
    passed = f.CheckDeclaration();
    // Clears the mark that the edits above may have left, so that cancelling does not meet a
    // changed declaration.
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  // Must be queued before Execute: the notice opens from CheckDeclaration, while the step for the
  // form is still running.
  User().In("Сообщение").Answer(mrOK);
  TDocValues values = NewValues(Organisation());
  // The false result comes from closing with Cancel and says nothing about the check, whose own
  // result is in passed.
  EXPECT_FALSE(Execute(values));
  EXPECT_TRUE(passed);
  // Nothing left pending means the notice did appear under this caption; without this line a
  // missing box would go unnoticed.
  EXPECT_EQ(User().Pending(), 0u);
}

// A refusal at the first tax office: the fields later in the order are trimmed all the same,
// the organisation's and the signer's as well as the OKTMO codes of the sections present, and
// nothing marks the declaration changed.
TEST_F(SimpleDeclCheckTest, LaterFieldsTrimmedAfterARefusal) {
  // Collects everything while the window is alive, since its widgets are read inside the step and
  // compared after Execute.
  std::map<std::string, std::string> seen;
  User().In("FormD060").Then([&](QDialog *D) {
    TFormD060 &f = Form(D);
    Passing(f);
    // The empty tax office causes the refusal, and the other values carry spaces in front, behind
    // or on both sides, so each shows whether trimming reached it.
    for (const auto &[name, value] :
         std::vector<std::pair<const char *, const char *>>{{"EditFNSK", ""},
                                                            {"EditNameUL", " ООО Ромашка  "},
                                                            {"EditPodpisantName0", "Петров "},
                                                            {"EditTel", " 495-1234567"},
                                                            {"ComboBoxR11s010k3", " 45382000 "},
                                                            {"ComboBoxR11s090k3", "46000000 "}})
      Put(f, name, value);
    // Reset after the edits and before the check, so the mark read later can come only from the
    // check's own trimming.
    f.Modified = false;
    seen["passed"] = f.CheckDeclaration() ? "1" : "";
    for (const char *n :
         {"EditNameUL", "EditPodpisantName0", "EditTel", "ComboBoxR11s010k3", "ComboBoxR11s090k3"})
      seen[n] = Text(D, n);
    // Read before Cancel is clicked, as the focus then still stands where the refusal put it.
    seen["focus"] = QtToCp(D->focusWidget()->objectName());
    seen["mark"] = f.Modified ? "1" : "";
    ClickButton(D, "BitBtnCancel");
  });
  User().In("Внимание!").Answer(mrOK);
  TDocValues values = NewValues(Organisation());
  EXPECT_FALSE(Execute(values));
  // Comparing whole maps checks the refusal, the trimmed texts, the focus and the mark together,
  // and an extra or absent key fails too.
  EXPECT_EQ(seen, (std::map<std::string, std::string>{{"passed", ""},
                                                      {"EditNameUL", "ООО Ромашка"},
                                                      {"EditPodpisantName0", "Петров"},
                                                      {"EditTel", "495-1234567"},
                                                      {"ComboBoxR11s010k3", "45382000"},
                                                      {"ComboBoxR11s090k3", "46000000"},
                                                      {"focus", "EditFNSK"},
                                                      {"mark", ""}}));
}

// Each case starts from Passing and gives its change, the boxes in order, the result and, where
// named, the field that gets the focus and the answer to the box. Warnings appear in pairs: with
// mrCancel the wrong INN is kept and the check passes, otherwise the user returns to EditINN. The
// correction number is tried just outside its range at -1 and 1000, while " 1 " is reported as
// "1". The merger shows its notice first and only then the refusal.
TEST_F(SimpleDeclCheckTest, Findings) {
  // Values is captured by copy because the returned function runs from the table, after put has
  // returned and its parameter is gone.
  const auto put = [](std::vector<std::pair<std::string, std::string>> Values) {
    return [Values](TFormD060 &F) {
      for (const auto &[n, v] : Values)
        Put(F, n, v);
    };
  };
  // Takes a list position, so the liquidation case passes 6 although its notice names code 0.
  const auto reorg = [](int Index) {
    return
        [Index](TFormD060 &F) { F.Sender->Fields.Combo("ComboBoxReorg")->setCurrentIndex(Index); };
  };
  // clang-format off
  const std::vector<TCheckCase> cases = {
      {"passing", [](TFormD060 &) {}, {}, true},
      {"wrong INN kept", put({{"EditINN", "7707083894"}}), {"\r\"ИНН\" указан неверно!\r"}, true, "", mrCancel},
      {"wrong INN back", put({{"EditINN", "7707083894"}}), {"\r\"ИНН\" указан неверно!\r"}, false, "EditINN"},
      {"date that is no date kept", put({{"EditDate", "31.02.2016"}}), {"\r\"Дата формирования документа\"\rуказана неверно!\r"}, true, "", mrCancel},
      {"date that is no date back", put({{"EditDate", "31.02.2016"}}), {"\r\"Дата формирования документа\"\rуказана неверно!\r"}, false, "EditDate"},
      {"year 2014", put({{"EditYear", "2014"}}),
       {"\r\"Отчетный год\" не может быть меньше \"2015\"!\r\rДанная форма декларации применяется,\rначиная с отчетности 2015 года.\r"}, false, "EditYear"},
      {"year 2016", put({{"EditYear", "2016"}}), {}, true},
      {"correction 1", put({{"EditNum", " 1 "}}),
       {"\rУказано, что декларация КОРРЕКТИРУЮЩАЯ!\r\r\"Номер корректировки\" = \"1\".\r"}, true},
      {"correction 1000", put({{"EditNum", "1000"}}), {"\r\"Номер корректировки\" должен быть от \"0\" до \"999\"!\r"}, false, "EditNum"},
      {"correction -1", put({{"EditNum", "-1"}}), {"\r\"Номер корректировки\" должен быть от \"0\" до \"999\"!\r"}, false, "EditNum"},
      {"liquidation", reorg(6),
       {"\rЗаполнен реквизит\r\"Форма реорганизации, ликвидации (код)\"!\r\r\"0 - Ликвидация\".\r"}, true},
      {"merger without the INN", reorg(2),
       {"\rЗаполнен реквизит\r\"Форма реорганизации, ликвидации (код)\"!\r\r\"2 - Слияние\".\r",
        "\rНе указан \"ИНН реорганизованной организации\"!\r"}, false, "EditReorgINN"},
      {"person at place 210", [](TFormD060 &F) {
         // Turns the organisation of Passing into a person but leaves its place code 210, so the
         // place is the one thing left to report.
         F.Sender->Fields.Combo("ComboBoxType")->setCurrentIndex(1);
         Put(F, "EditName0", "Иванов"); Put(F, "EditName1", "Иван"); Put(F, "EditName2", "Иванович");
         // A person's INN has twelve digits with two check digits; this one is valid, so no INN
         // warning joins the expected box.
         Put(F, "EditINN", "500100732259");
         // Sign "2" goes with a person; the same choice is refused for an organisation in a later
         // case.
         static_cast<QComboBox *>(F.Line("R21s102k3"))->setCurrentIndex(1);
       }, {"\r\"Код места\" для \"Физического лица\"\rдолжен быть \"120\"!\r"}, true, "", mrCancel},
      {"all later OKTMO equal to 010", put({{"ComboBoxR11s030k3", "45382000"}, {"ComboBoxR11s060k3", "45382000"}, {"ComboBoxR11s090k3", "45382000"}}),
       {Oktmo11}, false, "ComboBoxR11s030k3"},
      {"090 changed", put({{"ComboBoxR11s030k3", "45382000"}, {"ComboBoxR11s060k3", "45382000"}, {"ComboBoxR11s090k3", "46000000"}}), {}, true},
      {"only 030 filled", put({{"ComboBoxR11s030k3", "46000000"}}), {Oktmo11}, false, "ComboBoxR11s060k3"},
      {"no sign of line 102", [](TFormD060 &F) { static_cast<QComboBox *>(F.Line("R21s102k3"))->setCurrentIndex(-1); },
       {"\r\"Признак налогоплательщика\"\r(Раздел 2.1 Строка 102)\r\rНЕ УКАЗАН!\r\rВыберите значение из списка.\r"}, false},
      {"sign 2 of an organisation", [](TFormD060 &F) { static_cast<QComboBox *>(F.Line("R21s102k3"))->setCurrentIndex(1); },
       {"\r\"Признак налогоплательщика\"\r(Раздел 2.1 Строка 102)\r\rНЕ МОЖЕТ иметь значение \"2\", если\r\"Налогоплательщик\"=\"1\" (Юридическое лицо)!\r"}, false},
      {"Section 3 without rows", [](TFormD060 &F) { F.Section3->CheckBoxR3ok->setChecked(true); },
       {"\rУказано, что \"Раздел 3\" присутсвтует\rв декларации, но он не заполнен!\r\rЗаполните Раздел 3 или снимите отметку\rв поле \"Присутствует в декларации\".\r"}, false},
  };
  // clang-format on
  CheckCasesRun(Organisation(), cases, Passing);
}

} // namespace
} // namespace simpledecl15a
