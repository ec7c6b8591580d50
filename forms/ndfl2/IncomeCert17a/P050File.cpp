#include "forms/ndfl2/IncomeCert17a/P050File.h"

#include "forms/common/Host.h"
#include "forms/ndfl2/IncomeCert17a/FormP050Job.h"
#include "forms/ndfl2/IncomeCert17a/Tables.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/Recount.h"
#include "forms/ndfl2/common/Sections.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QLineEdit>

namespace incomecert17a {

namespace {

// The deduction codes and sums of an income line, paired at their backslashes.
std::vector<std::pair<std::string, std::string>> DeductionPairs(const std::string &Codes,
                                                                const std::string &Sums) {
  std::vector<std::pair<std::string, std::string>> pairs;
  std::string codes = Codes, sums = Sums;
  bool more = true;
  while (more) {
    std::string code, sum;
    const bool a = StrSplitChar(code, codes, '\\');
    const bool b = StrSplitChar(sum, sums, '\\');
    pairs.emplace_back(StrTrim(code), StrTrim(sum));
    more = a || b;
  }
  return pairs;
}

std::string Month2(const std::string &Month) {
  const std::string m = StrTrim(Month);
  return m.size() < 2 ? StrOfChar('0', int32_t(2 - m.size())) + m : m;
}

} // namespace

TFormP050File::TFormP050File(kit::THost &Host, ndfl2::TI050Use &Params, ndfl2::TFormP050 &List)
    : TFormCertFile(List, P050FileProgram, "5.05"), Host(Host), Params(Params) {}

std::string TFormP050File::Text(const char *Key) const { return Params.Text(Key); }

void TFormP050File::ReorgWrite(int Level) {
  const std::string reorg = Text("Ф_Ре");
  TagBegin(Level, "СвРеоргЮЛ");
  AttrAdd(0, "ФормРеорг", reorg);
  if (NumStrNonZero(reorg)) {
    AttrAdd(0, "ИННЮЛ", Text("Ф_РеИНН"));
    AttrAdd(0, "КПП", Text("Ф_РеКПП"));
  }
  TagEnd(Level, "/");
}

void TFormP050File::EnvelopeWrite() {
  const std::string sign = StrOfInt(Params.Int("Priznak"));
  const bool individual = Params.Int("ПТ") == 1;
  TagBegin(2, "СвРекв");
  AttrAdd(0, "ОКТМО", Text("ПОКТМО"));
  AttrAdd(0, "ОтчетГод", StrOfInt(Params.Int("ГО")));
  AttrAdd(0, "ПризнакФ", sign);
  TagEnd(2, "");
  if (individual) {
    TagBegin(4, "СвФЛ");
    AttrAdd(0, "ИННФЛ", Text("ПИНН"));
    TagEnd(4, "");
    FioAdd(6, "ФИО", Text("ПФ"), Text("ПИ"), Text("ПО"));
    TagAdd(4, "СвФЛ", true);
  } else {
    TagBegin(4, "СвЮЛ");
    AttrAdd(0, "ИННЮЛ", Text("ПИНН"));
    AttrAdd(0, "КПП", Text("ПКПП"));
    if (Text("Ф_Ре").empty() && (sign == "1" || sign == "2")) {
      TagEnd(4, "/");
    } else {
      TagEnd(4, "");
      ReorgWrite(6);
      TagAdd(4, "СвЮЛ", true);
    }
  }
  const std::string signer = Text("Ф_П");
  TagBegin(4, "Подписант");
  AttrAdd(0, "ПрПодп", signer);
  if (signer == "1" && individual) {
    TagEnd(4, "/");
  } else {
    TagEnd(4, "");
    if (!individual || signer == "2") {
      const char *n = signer == "1" ? "Ф_П1" : "Ф_П2";
      const std::string p = n;
      FioAdd(6, "ФИО", Params.Text(p + "Ф"), Params.Text(p + "И"), Params.Text(p + "О"));
    }
    if (signer == "2") {
      TagBegin(6, "СвПред");
      AttrAddTrim("НаимДок", Text("Ф_ПМ"));
      if (Text("Ф_Птип") == "1")
        AttrAddOpt("НаимОрг", Text("Ф_ПН"));
      TagEnd(6, "/");
    }
    TagAdd(4, "Подписант", true);
  }
  TagAdd(2, "СвРекв", true);
}

ndfl2::TCertCheck TFormP050File::CertificateCheck(TLxBase &Card) {
  TFormP050Job editor(Host, Params, List.View->Use());
  editor.RecordToForm(Card);
  LogWrite(0, "    (" + TextOf(editor.Edit("EditNumber")) + ") " + TextOf(editor.Edit("EditName")) +
                  " " + TextOf(editor.Edit("EditName1")) + " " + TextOf(editor.Edit("EditName2")));
  int error = 0, warning = 0;
  editor.CertificateCheck(Messages, error, warning);
  return {.Errors = error != 0, .Warnings = warning != 0};
}

void TFormP050File::CertificateWrite(TLxBase &Card) {
  auto f = [&Card](const char *Key, const char *Default = "") {
    return Card.FieldGet(Key, Default);
  };
  const std::string sign = StrOfInt(Params.Int("Priznak"));
  const std::string year = StrOfInt(Params.Int("ГО"));
  const std::string correction = StrTrim(f("Nk", "00"));
  const std::string office = Text("FNSK");
  const std::string docDate = Host.Globals().Date;
  std::string shownDate = YMDToDateText(docDate, "");
  if (shownDate.empty())
    shownDate = DateTextToday("");

  TagBegin(2, "Документ");
  AttrAdd(0, "КНД", "1151078");
  AttrAdd(0, "ДатаДок", shownDate);
  AttrAdd(0, "НомСпр", StrTrim(f("ФН")));
  AttrAdd(0, "ОтчетГод", year);
  AttrAdd(0, "Признак", sign);
  AttrAdd(0, "НомКорр", correction);
  AttrAdd(0, "КодНО", office.empty() ? "0000" : office);
  TagEnd(2, "");

  TagBegin(4, "СвНА");
  AttrAddTrim("ОКТМО", Text("ПОКТМО"));
  AttrAddOpt("Тлф", Text("Пт"));
  TagEnd(4, "");
  if (Params.Int("ПТ") != 0) {
    TagBegin(6, "СвНАФЛ");
    AttrAdd(0, "ИННФЛ", Text("ПИНН"));
    TagEnd(6, "");
    FioAdd(8, "ФИО", Text("ПФ"), Text("ПИ"), Text("ПО"));
    TagAdd(6, "СвНАФЛ", true);
  } else {
    TagBegin(6, "СвНАЮЛ");
    AttrAddTrim("НаимОрг", Text("ПН"));
    AttrAddTrim("ИННЮЛ", Text("ПИНН"));
    AttrAddTrim("КПП", Text("ПКПП"));
    if (Text("Ф_Ре").empty() && (sign == "1" || sign == "2")) {
      TagEnd(6, "/");
    } else {
      TagEnd(6, "");
      ReorgWrite(8);
      TagAdd(6, "СвНАЮЛ", true);
    }
  }
  TagAdd(4, "СвНА", true);

  const std::string citizenship = StrTrim(f("ФГ"));
  TagBegin(4, "ПолучДох");
  AttrAddOpt("ИННФЛ", f("ФИНН"));
  if (!citizenship.empty() && citizenship != "643")
    AttrAddOpt("ИННИно", f("ЖИНН"));
  AttrAdd(0, "Статус", f("ФС", "1"));
  AttrAddDate("ДатаРожд", f("ФДр"));
  AttrAdd(0, "Гражд", f("ФГ"));
  TagEnd(4, "");
  FioAdd(6, "ФИО", f("ФФ"), f("ФИ"), f("ФО"));
  TagBegin(6, "УдЛичнФЛ");
  AttrAdd(0, "КодУдЛичн", f("ФМ"));
  AttrAdd(0, "СерНомДок", f("ФМн"));
  TagEnd(6, "/");
  TagAdd(4, "ПолучДох", true);

  if (correction != "99") {
    const ndfl2::TRefBooksCodes books(
        List.Globals.DllRefBooks10a(),
        StrOfChar('0', int32_t(4 - std::min<size_t>(4, year.size()))) + year + "0101");
    for (const ndfl2::TSection &s : ndfl2::SectionsLoad(SectionTable, Card)) {
      TagBegin(4, "СведДох");
      AttrAdd(0, "Ставка", s.Value("НС%"));
      TagEnd(4, "");
      TagAdd(6, "ДохВыч", false);
      for (const ndfl2::TSectionLine &l : s.Lines) {
        if (l.Month == "13")
          continue;
        TagBegin(8, "СвСумДох");
        AttrAdd(0, "Месяц", Month2(l.Month));
        AttrAddTrim("КодДоход", l.IncomeCode);
        AttrAddSum2("СумДоход", l.IncomeSum);
        if (l.DeductionCode.empty()) {
          TagEnd(8, "/");
          continue;
        }
        TagEnd(8, "");
        for (const auto &[code, sum] : DeductionPairs(l.DeductionCode, l.DeductionSum))
          if (!code.empty() || NumStrNonZero(sum)) {
            TagBegin(10, "СвСумВыч");
            AttrAdd(0, "КодВычет", code);
            AttrAddSum2("СумВычет", sum);
            TagEnd(10, "/");
          }
        TagAdd(8, "СвСумДох", true);
      }
      TagAdd(6, "ДохВыч", true);

      // The block of deductions without month shows when such a line has a code or a sum,
      // or when the last line is one.
      bool free = false;
      for (const ndfl2::TSectionLine &l : s.Lines)
        free = free ||
               (l.Month == "13" && (!l.DeductionCode.empty() || NumStrNonZero(l.DeductionSum)));
      free = free || (!s.Lines.empty() && s.Lines.back().Month == "13");
      if (free) {
        TagAdd(6, "НалВычССИ", false);
        bool property = false, social = false;
        for (const ndfl2::TSectionLine &l : s.Lines) {
          if (l.Month != "13")
            continue;
          const std::string red = books.DeductionReduction(l.DeductionCode);
          property = property || red.find("И") != std::string::npos;
          social = social || red.find("Ц") != std::string::npos;
          if (l.DeductionCode.empty() && !NumStrNonZero(l.DeductionSum))
            continue;
          TagBegin(8, "ПредВычССИ");
          AttrAdd(0, "КодВычет", l.DeductionCode);
          AttrAddSum2("СумВычет", l.DeductionSum);
          TagEnd(8, "/");
        }
        const std::pair<bool, const char *> notices[] = {{social, "2"}, {property, "1"}};
        for (const auto &[present, kind] : notices)
          if (present)
            for (const ndfl2::TSectionNotice &n : s.Notices)
              if (n.Kind == kind)
                NoticeAdd(8, kind == std::string("2") ? "УведСоцВыч" : "УведИмущВыч", n.Number,
                          n.Date, n.Office);
        TagAdd(6, "НалВычССИ", true);
      }

      bool fixed = false;
      for (const ndfl2::TSectionNotice &n : s.Notices)
        fixed = fixed || n.Kind == "3";
      TagBegin(6, "СумИтНалПер");
      AttrAddSum2("СумДохОбщ", s.Value("УУ"));
      AttrAddSum2("НалБаза", s.Value("УО"));
      for (const auto &[name, key] : {std::pair{"НалИсчисл", "НИ"},
                                      {"АвансПлатФикс", "НА"},
                                      {"НалУдерж", "НУ"},
                                      {"НалПеречисл", "НП"},
                                      {"НалУдержЛиш", "НД-"},
                                      {"НалНеУдерж", "НД+"}})
        AttrAddSum0(name, s.Value(key));
      if (fixed) {
        TagEnd(6, "");
        for (const ndfl2::TSectionNotice &n : s.Notices)
          if (n.Kind == "3")
            NoticeAdd(8, "УведФиксПлат", n.Number, n.Date, n.Office);
        TagAdd(6, "СумИтНалПер", true);
      } else {
        TagEnd(6, "/");
      }
      TagAdd(4, "СведДох", true);
    }
  }
  TagAdd(2, "Документ", true);
}

} // namespace incomecert17a
