/*
 * Turns an element table into the lines of the calculation file. The functions at the end return
 * pieces of such a table, which an edition joins; their lambdas read the window only when the file
 * is built, so the table can be made earlier. FarmXmlRun opens the file window, whose BodyBuild
 * walks the table through RowsWrite. There each row's text is fetched, put into its form by
 * FarmXmlValue and written, or left out when no value comes back.
 */
#include "forms/pfr/common/farm/FarmXml.h"

#include "forms/common/Host.h"
#include "forms/pfr/common/PfrPackXml.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "forms/pfr/common/farm/FarmRtf.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QLabel>

namespace pfrfarm {

namespace {

// A date rearranged by the positions of its parts (1-based: from, count), each kept as it is.
std::string Rearranged(const std::string &Text, std::initializer_list<std::pair<int, int>> Parts) {
  // The dashes stand between the parts also where a part is empty (a text too short for it).
  std::string s;
  bool first = true;
  for (const auto &[from, count] : Parts) {
    if (!first)
      s += "-";
    first = false;
    // The size test comes first because substr throws when it starts past the end. A short "1.2"
    // read as day, month and year gives "--1.".
    s += size_t(from) <= Text.size() ? Text.substr(size_t(from - 1), size_t(count)) : "";
  }
  return s;
}

} // namespace

std::optional<std::string> FarmXmlValue(TFarmXmlForm Form, const std::string &Text,
                                        const TLxNumRules &Rules) {
  // The two typed forms return Text and not this trimmed copy, so for AsTypedIfAny a text of
  // blanks alone counts as filled and is written.
  const std::string t = StrTrim(Text);
  using F = TFarmXmlForm;
  switch (Form) {
  case F::Open:
  case F::Close:
  case F::Text:
    return t;
  case F::AsTyped:
    return Text;
  case F::AsTypedIfAny:
    return Text.empty() ? std::nullopt : std::optional(Text);
  case F::TextIfAny:
    return t.empty() ? std::nullopt : std::optional(t);
  case F::Name:
    return t.empty() ? std::nullopt : std::optional(StrToUpper(t));
  case F::Upper:
    return StrToUpper(t);
  case F::Integer:
    return StrOfInt(IntOfStr(t));
  case F::IntegerIfAny:
    return t.empty() ? std::nullopt : std::optional(StrOfInt(IntOfStr(t)));
  case F::Sum:
    return Rules.StrOfFloat(2, Rules.FloatOfStr(t));
  case F::DateDmy:
    // Without this return an empty date would come out of Rearranged as "--".
    if (t.empty())
      return t;
    // A valid date goes through its YYYYMMDD form: "05.03.2012" becomes "20120305", then
    // "2012-03-05". Other text is cut by position without a check, so "5.3.2012" gives "12-.2-5.".
    if (t.size() == 10 && !DateTextToYMD(t, "").empty())
      return Rearranged(DateTextToYMD(t, ""), {{1, 4}, {5, 2}, {7, 2}});
    return Rearranged(t, {{7, 4}, {4, 2}, {1, 2}});
  case F::DateYmd:
    if (t.empty())
      return t;
    // Cut by position alone, with no test that the date exists: "20120305" gives "2012-03-05".
    return Rearranged(t, {{1, 4}, {5, 2}, {7, 2}});
  case F::YmdDotted:
    return YMDToDateText(t, "");
  }
  return t;
}

std::string FarmXmlFileName(TFarmMain &F) {
  return pfr::PfrCalcFileName(F.Text("EditYear"), F.RegNumber(), F.Text("EditPach"));
}

TXmlData FarmAddressData(const TFarmMain &F) {
  TXmlData d;
  // Paired by position: AddressPartKeys must hold a key for every index of F.Address, in the same
  // order.
  for (size_t i = 0; i < F.Address.size(); ++i)
    d.Values[AddressPartKeys[i]] = F.Address[i];
  return d;
}

// Table and Envelope are kept by reference and pointer, not copied, so both must outlive the
// window; a temporary table passed here would be gone before the build.
TSpisXml::TSpisXml(TFarmMain &Main, const TFarmXmlTable &Table, const pfr::TPfrEnvelope *Envelope)
    : MainForm(Main), FTable(Table), FEnvelope(Envelope) {
  setObjectName(QStringLiteral("SpisXml"));
  DocumentFolder = Main.Host.Globals().PathJob;
  FileName = FarmXmlFileName(Main);
}

void TSpisXml::RowsWrite(const TFarmXmlTable &Rows) {
  for (const TFarmXmlRow &r : Rows) {
    // When is tested before anything else, so a skipped row runs neither its Block nor its Value.
    // Each row is judged alone: an Open and its Close need the same condition, or the tags no
    // longer pair.
    if (r.When && !r.When(MainForm))
      continue;
    // A block replaces the whole row; its Element, Indent and Form are not used here.
    if (r.Block) {
      r.Block(*this);
      continue;
    }
    if (r.Form == TFarmXmlForm::Open || r.Form == TFarmXmlForm::Close) {
      TagAdd(r.Indent, r.Element, r.Form == TFarmXmlForm::Close);
      continue;
    }
    // Value wins over Control. The typed forms read the control directly through TextOf, the
    // others through the window's Text; a row with neither source has an empty text.
    const QWidget *control = r.Control ? MainForm.Control(r.Control) : nullptr;
    const bool typed = r.Form == TFarmXmlForm::AsTyped || r.Form == TFarmXmlForm::AsTypedIfAny;
    const std::string text = r.Value            ? r.Value(MainForm)
                             : control && typed ? TextOf(control)
                             : r.Control        ? MainForm.Text(r.Control)
                                                : "";
    // Only a missing value drops the element; an empty string still goes to ElementAdd.
    if (const auto v = FarmXmlValue(r.Form, text, MainForm.Edition.Rules))
      ElementAdd(r.Indent, r.Element, *v);
  }
}

void TSpisXml::BodyBuild() {
  BuildStartLog("  ");
  LabelProgress->setText(CpToQt("Заголовок файла"));
  // Lets the label repaint before the build occupies the thread.
  QCoreApplication::processEvents();
  // Taken afresh for each build, and before the envelope, which is handed the name.
  FileName = FarmXmlFileName(MainForm);
  if (FEnvelope) {
    pfr::PfrEnvelopeBegin(*this, *FEnvelope, FileName);
    RowsWrite(FTable);
    pfr::PfrEnvelopeEnd(*this);
  } else {
    LineAdd(XmlDeclFundsTight);
    RowsWrite(FTable);
  }
}

void FarmListXmlWrite(TSpisXml &X, size_t List, int Indent, const char *Element, int NumberIndent,
                      const TFarmXmlTable &Rows) {
  TFarmList &l = X.MainForm.List(List);
  int number = 0;
  for (int line = 0; line < l.List().ListBox->Lines.Count(); ++line) {
    const int row = l.List().RowOfLine(line);
    // Skipped before the number is raised, so the numbers stay consecutive: three lines with no
    // row behind the second are numbered 1 and 2.
    if (row < 0)
      continue;
    X.TagAdd(Indent, Element, false);
    X.ElementAdd(NumberIndent, "НомерПП", StrOfInt(++number));
    // Only Indent, Element, Form and Control of a row count here; a When, Value or Block has no
    // effect.
    for (const TFarmXmlRow &r : Rows) {
      if (r.Form == TFarmXmlForm::Open || r.Form == TFarmXmlForm::Close) {
        X.TagAdd(r.Indent, r.Element, r.Form == TFarmXmlForm::Close);
        continue;
      }
      if (const auto v = FarmXmlValue(r.Form, l.Value(row, r.Control), X.MainForm.Edition.Rules))
        X.ElementAdd(r.Indent, r.Element, *v);
    }
    X.TagAdd(Indent, Element, true);
  }
}

void FarmXmlRun(TFarmMain &F, const TFarmXmlTable &Table, const pfr::TPfrEnvelope *Envelope) {
  // An edition without a Check goes straight to the window; a Check that returns false stops
  // before it is created.
  if (F.Edition.Check && !F.Edition.Check(F))
    return;
  TSpisXml xml(F, Table, Envelope);
  xml.ModalShow();
}

void FarmXmlAppend(TFarmXmlTable &T, const TFarmXmlTable &Rows) {
  // Rows must not be T itself, since a vector's insert may not take iterators into that same
  // vector.
  T.insert(T.end(), Rows.begin(), Rows.end());
}

TFarmXmlRow FarmXmlFixed(int Indent, const char *Element, const std::string &Text) {
  // Text is captured by copy and may be a temporary, but Element is kept as a bare pointer and has
  // to outlive the row.
  return {Indent, Element, TFarmXmlForm::Text, nullptr, [Text](TFarmMain &) { return Text; }};
}

TFarmXmlTable FarmXmlNames(int Indent, int Inner, const char *Element,
                           std::array<const char *, 3> Controls, TFarmXmlForm Form,
                           std::function<bool(TFarmMain &)> When) {
  using F = TFarmXmlForm;
  // All five rows carry When, because RowsWrite tests them one by one. The Form decides about an
  // empty name: Name drops its element, Upper keeps it.
  return {{Indent, Element, F::Open, nullptr, {}, When},
          {Inner, "Фамилия", Form, Controls[0], {}, When},
          {Inner, "Имя", Form, Controls[1], {}, When},
          {Inner, "Отчество", Form, Controls[2], {}, When},
          {Indent, Element, F::Close, nullptr, {}, When}};
}

TFarmXmlTable FarmXmlCellRow(int Indent, int Inner, const char *Element, const std::string &Row,
                             const std::vector<std::pair<const char *, std::string>> &Sums,
                             const std::function<bool(TFarmMain &)> &When) {
  using F = TFarmXmlForm;
  TFarmXmlTable t = {{Indent, Element, F::Open, nullptr, {}, When}};
  t.push_back(FarmXmlFixed(Inner, "КодСтроки", Row));
  // FarmXmlFixed makes a row without a condition, so When is added afterwards; otherwise the code
  // would be written even while its enclosing element is left out.
  t.back().When = When;
  for (const auto &[element, column] : Sums)
    t.push_back({Inner, element, F::Sum, nullptr,
                 [Row, column](TFarmMain &M) {
                   return M.Fixed(Row, column) ? std::string() : M.Cell(Row, column);
                 },
                 When});
  t.push_back({Indent, Element, F::Close, nullptr, {}, When});
  return t;
}

TFarmXmlTable FarmXmlHead07(const char *Document) {
  using F = TFarmXmlForm;
  // Document is opened but not closed here: the caller's table has to end with its Close row.
  return {
      {0, Document, F::Open},
      FarmXmlFixed(0, "НомерВпачке", "1"),
      {0, "РегистрационныйНомерПФР", F::Text, nullptr, [](TFarmMain &M) { return M.RegNumber(); }},
      {0, "НомерКорректировки", F::Text, nullptr,
       [](TFarmMain &M) { return FarmPadded(M.Text("EditNumKorrect"), 3); }},
      {0, "КалендарныйГод", F::Text, "EditYear"},
  };
}

TFarmXmlTable FarmXmlPayerCodes07() {
  using F = TFarmXmlForm;
  // Built once, on the first call. Being static, it needs no capture in the block below and is
  // still there when the block runs, long after this function has returned.
  static const TXmlTable address = [] {
    TXmlTable rows;
    pfr::PfrAddress(rows, 0, {.Element = "АдресРегистрации", .When = {}, .NameOrShort = true});
    return rows;
  }();
  // The telephone is left out in two cases: when empty, by its form, and when it is a lone "-", by
  // its condition.
  return {
      {0, "ИНН", F::Text, "EditINN"},
      {0, "ОГРНИП", F::Text, "EditOGRNIP"},
      {0, "КодПоОКАТО", F::Text, "EditOKATO"},
      {0, "КодПоОКВЭД", F::Text, "EditOKVED"},
      {0, "ГодРождения", F::Text, "EditYearBorn"},
      // As typed: the check the file waits for has trimmed it, as every field here.
      {0, "КоличествоЧленовФХ", F::Text, "EditNumber"},
      {0,
       "Телефон",
       F::TextIfAny,
       "EditNumTel",
       {},
       [](TFarmMain &M) { return M.Text("EditNumTel") != "-"; }},
      {.Indent = 0,
       .Element = "АдресРегистрации",
       .Block = [](TSpisXml &X) { XmlTableWrite(X, address, FarmAddressData(X.MainForm)); }},
      {0, "СтраховойНомер", F::Text, "EditSNILS"},
      {0, "КоличествоСтраниц", F::Integer, "EditPage"},
      {0, "КоличествоЛистовПриложения", F::Integer, "EditList"},
  };
}

TFarmXmlTable FarmXmlMember07() {
  using F = TFarmXmlForm;
  // The controls are list keys, so these rows belong in FarmListXmlWrite, not RowsWrite. With
  // Upper a member without a patronymic still gets that element, empty.
  TFarmXmlTable t = FarmXmlNames(0, 0, "ФИО", {"П22_И0", "П22_И1", "П22_И2"}, F::Upper);
  FarmXmlAppend(t, {{0, "СтраховойНомер", F::Text, "П22_НС"},
                    {0, "ГодРождения", F::Text, "П22_ГР"},
                    {0, "ДатаНачалаПериода", F::YmdDotted, "П22_Д1"},
                    {0, "ДатаКонцаПериода", F::YmdDotted, "П22_Д2"}});
  return t;
}

TFarmXmlTable FarmXmlSigner07(bool Firm, TFarmXmlForm Document,
                              std::function<bool(TFarmMain &)> Representative) {
  using F = TFarmXmlForm;
  const auto &r = Representative;
  TFarmXmlTable t = {{0, "ЛицоПодтверждающееСведения", F::Text, nullptr,
                      [](TFarmMain &M) { return FarmItemBox(M, "ComboBoxPlat"); }}};
  // The signer's names and the date of filling as typed: the check the file waits for has
  // trimmed them already.
  FarmXmlAppend(t, FarmXmlNames(0, 0, "ФИОлицаПодтверждающегоСведения",
                                {"EditNamePlat0", "EditNamePlat1", "EditNamePlat2"}, F::Upper));
  // Firm settles when the table is made whether this row exists at all; Representative is asked
  // later, when the file is written.
  if (Firm)
    // The check leaves the organisation untrimmed: it is written as it stands.
    t.push_back({0, "НаименованиеОрганизацииПредставителя", F::AsTypedIfAny, "EditUpolnUL", {}, r});
  // The document's tags and fields share one condition, while the date of filling stands outside
  // it. An empty Representative counts as no condition, so the document is then written every
  // time.
  FarmXmlAppend(t, {{0, "ДокументПодтверждающийПолномочияПредставителя", F::Open, nullptr, {}, r},
                    {0, "НаименованиеУдостоверяющего", Document, "EditDoc", {}, r},
                    {0, "СерияРимскиеЦифры", Document, "EditD_Ser1", {}, r},
                    {0, "СерияРусскиеБуквы", Document, "EditD_Ser2", {}, r},
                    {0, "НомерУдостоверяющего", Document, "EditD_Num", {}, r},
                    {0, "ДатаВыдачи", Document, "EditD_Date", {}, r},
                    {0, "КемВыдан", Document, "EditD_Vidan", {}, r},
                    {0, "ДокументПодтверждающийПолномочияПредставителя", F::Close, nullptr, {}, r},
                    {0, "ДатаЗаполнения", F::Text, "EditDatePlat"}});
  return t;
}

} // namespace pfrfarm
