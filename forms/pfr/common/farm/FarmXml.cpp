#include "forms/pfr/common/farm/FarmXml.h"

#include "forms/common/Host.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QLabel>

namespace pfrfarm {

namespace {

// A date rearranged by the positions of its parts (1-based: from, count), each kept as it is.
std::string Rearranged(const std::string &Text, std::initializer_list<std::pair<int, int>> Parts) {
  std::string s;
  for (const auto &[from, count] : Parts) {
    if (!s.empty())
      s += "-";
    s += size_t(from) <= Text.size() ? Text.substr(size_t(from - 1), size_t(count)) : "";
  }
  return s;
}

} // namespace

std::optional<std::string> FarmXmlValue(TFarmXmlForm Form, const std::string &Text,
                                        const TLxNumRules &Rules) {
  const std::string t = StrTrim(Text);
  using F = TFarmXmlForm;
  switch (Form) {
  case F::Open:
  case F::Close:
  case F::Text:
    return t;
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
    if (t.empty())
      return t;
    if (t.size() == 10 && !DateTextToYMD(t, "").empty())
      return Rearranged(DateTextToYMD(t, ""), {{1, 4}, {5, 2}, {7, 2}});
    return Rearranged(t, {{7, 4}, {4, 2}, {1, 2}});
  case F::DateYmd:
    if (t.empty())
      return t;
    return Rearranged(t, {{1, 4}, {5, 2}, {7, 2}});
  }
  return t;
}

std::string FarmXmlFileName(TFarmMain &F) {
  return pfr::PfrCalcFileName(F.Text("EditYear"), F.Text("EditNumPFR"), F.Text("EditPach"));
}

TSpisXml::TSpisXml(TFarmMain &Main, const TFarmXmlTable &Table) : MainForm(Main), FTable(Table) {
  setObjectName(QStringLiteral("SpisXml"));
  DocumentFolder = Main.Host.Globals().PathJob;
  FileName = FarmXmlFileName(Main);
}

void TSpisXml::RowsWrite(const TFarmXmlTable &Rows) {
  for (const TFarmXmlRow &r : Rows) {
    if (r.When && !r.When(MainForm))
      continue;
    if (r.Block) {
      r.Block(*this);
      continue;
    }
    if (r.Form == TFarmXmlForm::Open || r.Form == TFarmXmlForm::Close) {
      TagAdd(r.Indent, r.Element, r.Form == TFarmXmlForm::Close);
      continue;
    }
    const std::string text = r.Value     ? r.Value(MainForm)
                             : r.Control ? MainForm.Text(r.Control)
                                         : "";
    if (const auto v = FarmXmlValue(r.Form, text, MainForm.Edition.Rules))
      ElementAdd(r.Indent, r.Element, *v);
  }
}

void TSpisXml::BodyBuild() {
  LogWrite(0, "  Формирование сведений...");
  LabelProgress->setText(CpToQt("Заголовок файла"));
  QCoreApplication::processEvents();
  FileName = FarmXmlFileName(MainForm);
  LineAdd(XmlDeclFundsTight);
  RowsWrite(FTable);
  if (CancelRequested())
    LogWrite(0, "  Формирование сведений ОТМЕНЕНО");
  LogWrite(0, "  Формирование сведений завершено");
}

void FarmXmlRun(TFarmMain &F, const TFarmXmlTable &Table) {
  if (F.Edition.Check && !F.Edition.Check(F))
    return;
  TSpisXml xml(F, Table);
  xml.ModalShow();
}

} // namespace pfrfarm
