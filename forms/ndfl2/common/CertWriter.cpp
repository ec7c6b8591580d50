/*
 * Writes the parts of an XML file of income certificates: the envelope, each document's head, the
 * signer, the agent, the recipient with addresses, and the sections by tax rate. TFormCertFileOf
 * supplies the envelope and the check of a card, while the free functions take the open file and
 * draw on the accepted parameters, the card's fields or its loaded sections. They share one
 * protocol: TagBegin, then the attributes, then TagEnd, where "/" closes the element and an empty
 * text leaves it open for children until TagAdd with true. Nesting adds 2 to the level. Attributes
 * must therefore go out before TagEnd, and every element left open needs its closing call at the
 * same level.
 */
#include "forms/ndfl2/common/CertWriter.h"

#include "forms/common/Host.h"
#include "forms/common/Stamps.h"
#include "forms/ndfl2/common/CertFile.h"
#include "forms/ndfl2/common/FormI050Job.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/FormP050Job.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/P050View.h"
#include "forms/ndfl2/common/Recount.h"
#include "forms/ndfl2/common/Sections.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"

#include <utility>
#include <vector>

namespace ndfl2 {

namespace {

// The deduction codes and sums of an income line, paired at their backslashes: while both
// lists go on, or while either does.
std::vector<std::pair<std::string, std::string>>
DeductionPairs(const std::string &Codes, const std::string &Sums, bool WhileBoth) {
  std::vector<std::pair<std::string, std::string>> pairs;
  std::string codes = Codes, sums = Sums;
  // The shorter list decides the count here and the rest of the longer one is dropped: two codes
  // against one sum give one pair, and an empty list on either side gives none.
  if (WhileBoth) {
    while (!codes.empty() && !sums.empty()) {
      std::string code, sum;
      StrSplitChar(code, codes, '\\');
      StrSplitChar(sum, sums, '\\');
      pairs.emplace_back(StrTrim(code), StrTrim(sum));
    }
    return pairs;
  }
  // The longer list decides the count, the shorter one giving empty parts: codes "503\508" with
  // the sum "4000" give (503, 4000) and (508, empty). The body runs before the test, so even two
  // empty lists give one blank pair, which CertSectionsWrite filters out.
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

// Pads a month to two characters: "7" gives "07" and a blank one "00". A longer text such as "012"
// is cut to "12" with LastTwo and otherwise returned whole.
std::string Month2(const std::string &Month, bool LastTwo) {
  const std::string m = StrTrim(Month);
  if (m.size() > 2 && LastTwo)
    return m.substr(m.size() - 2);
  return m.size() < 2 ? StrOfChar('0', int32_t(2 - m.size())) + m : m;
}

} // namespace

// With NamedAnew set, each showing gives the file a new name. The fresh identifier has to be in
// Params before the name is built, since BuildReportFileName is handed Params, and both names have
// to be in List.Globals before the base window takes over.
int TFormCertFileOf::ModalShow() {
  if (const TI050JobEdition *rules = Options.NamedAnew) {
    Params.Guid = StampGuid();
    THeadVarNdfl2 &g = List.Globals;
    g.FileXmlStem =
        BuildReportFileName(rules->FileId, Params, Host.Globals().Date, rules->OfficeFNS);
    g.FileXml = g.FileXmlStem + ".xml";
  }
  return TFormCertFile::ModalShow();
}

// Checks a card by way of the editor's form: the record is loaded into the edits first, because
// both the log line and CertificateCheck work on what the form then holds. Whatever the form held
// before is overwritten. The two numbers the check sets come back merely as flags, and the texts
// go into Messages.
TCertCheck CertCheckIn(TFormP050Job &Editor, TLxBase &Card, std::vector<std::string> &Messages) {
  Editor.RecordToForm(Card);
  LogWrite(0, "    (" + TextOf(Editor.Edit("EditNumber")) + ") " + TextOf(Editor.Edit("EditName")) +
                  " " + TextOf(Editor.Edit("EditName1")) + " " + TextOf(Editor.Edit("EditName2")));
  int error = 0, warning = 0;
  Editor.CertificateCheck(Messages, error, warning);
  return {.Errors = error != 0, .Warnings = warning != 0};
}

TFormCertFileOf::TFormCertFileOf(kit::THost &Host, TI050Use &Params, TFormP050 &List,
                                 const TP050JobEdition &Editor, std::string Program,
                                 std::string Format, TCertFileOptions Options)
    : TFormCertFile(List, std::move(Program), std::move(Format), Options), Host(Host),
      Params(Params), Editor(Editor) {}

void TFormCertFileOf::EnvelopeWrite() { CertEnvelopeWrite(*this, Params); }

// The editor is passed as a factory, so that CheckEditor decides when one is built; this method
// gets a reference and does not own it. The findings go into the window's own Messages.
TCertCheck TFormCertFileOf::CertificateCheck(TLxBase &Card) {
  TFormP050Job &editor = CheckEditor(
      [&] { return std::make_unique<TFormP050Job>(Host, Editor, Params, List.View->Use()); });
  return CertCheckIn(editor, Card, Messages);
}

namespace {

// The document's date as the file shows it; today's for one that is no date.
std::string DocDateShown(const std::string &DocDate) {
  const std::string shown = YMDToDateText(DocDate, "");
  return shown.empty() ? DateTextToday("") : shown;
}

} // namespace

// The head of a document without a correction number, at the fixed level 2. Every value but the
// date is written from what the caller passes, with no "0000" put in for an empty office as
// CertDocumentBegin does. The element stays open, so the caller must close "Документ".
void CertDocumentBeginUncorrected(TFormCertFile &F, const std::string &DocDate,
                                  const std::string &Year, const std::string &Number,
                                  const std::string &Sign, const std::string &Office) {
  F.TagBegin(2, "Документ");
  F.AttrAdd(0, "КНД", "1151078");
  F.AttrAdd(0, "ДатаДок", DocDateShown(DocDate));
  F.AttrAdd(0, "ОтчетГод", Year);
  F.AttrAddTrim("НомСпр", Number);
  F.AttrAddTrim("Признак", Sign);
  F.AttrAddTrim("КодНО", Office);
  F.TagEnd(2, "");
}

// Writes the head with the correction number and returns that number, trimmed, so that the caller
// can branch on it without reading the card again. "Документ" is left open at Level for the caller
// to fill and close.
std::string CertDocumentBegin(TFormCertFile &F, const TI050Use &P, TLxBase &Card,
                              const std::string &DocDate, int Level) {
  const std::string correction = StrTrim(Card.FieldGet("Nk", "00"));
  const std::string office = P.Text("FNSK");
  F.TagBegin(Level, "Документ");
  F.AttrAdd(0, "КНД", "1151078");
  F.AttrAdd(0, "ДатаДок", DocDateShown(DocDate));
  F.AttrAdd(0, "НомСпр", StrTrim(Card.FieldGet("ФН", "")));
  F.AttrAdd(0, "ОтчетГод", StrOfInt(P.Int("ГО")));
  F.AttrAdd(0, "Признак", StrOfInt(P.Int("Priznak")));
  F.AttrAdd(0, "НомКорр", correction);
  F.AttrAdd(0, "КодНО", office.empty() ? "0000" : office);
  F.TagEnd(Level, "");
  return correction;
}

// The first of January of the reporting year as year, month and day without separators: 2015 gives
// "20150101". The padding keeps the year at four digits, so the text has its fixed length of
// eight.
std::string CertBooksDate(const TI050Use &P) {
  return StrPadLeft(StrOfInt(P.Int("ГО")), '0', 4) + "0101";
}

// Takes one of three shapes: an individual agent signing in person gives an element without
// children, signer "1" of an organisation adds a name, and signer "2" adds a name and the
// representative's document.
void CertSignerWrite(TFormCertFile &F, const TI050Use &P, int Level) {
  const bool individual = P.Int("ПТ") == 1;
  const std::string signer = P.Text("Ф_П");
  F.TagBegin(Level, "Подписант");
  F.AttrAdd(0, "ПрПодп", signer);
  // The name is left out here because CertAgentWrite already writes an individual agent's own
  // name. The return matters: the element is closed by "/", and going on would close it a second
  // time.
  if (signer == "1" && individual) {
    F.TagEnd(Level, "/");
    return;
  }
  F.TagEnd(Level, "");
  if (!individual || signer == "2") {
    // The parameters window accepts no kind but "1" and "2": "not 1" and "2" name the same.
    const std::string p = signer == "1" ? "Ф_П1" : "Ф_П2";
    F.FioAdd(Level + 2, "ФИО", P.Text(p + "Ф"), P.Text(p + "И"), P.Text(p + "О"));
  }
  if (signer == "2") {
    F.TagBegin(Level + 2, "СвПред");
    F.AttrAddTrim("НаимДок", P.Text("Ф_ПМ"));
    // The organisation's name is for a representative of type "1"; for another type the attribute
    // is not written at all.
    if (P.Text("Ф_Птип") == "1")
      F.AttrAddOpt("НаимОрг", P.Text("Ф_ПН"));
    F.TagEnd(Level + 2, "/");
  }
  F.TagAdd(Level, "Подписант", true);
}

namespace {

// The first of the pair is the attribute's name in the file, the second the parameter that holds
// its value. Both writers that need the territory code take the pair from here, so name and value
// cannot drift apart.
std::pair<const char *, const char *> TerritoryOf(TCertTerritory Territory) {
  return Territory == TCertTerritory::Okato ? std::pair{"ОКАТО", "ПОКАТО"}
                                            : std::pair{"ОКТМО", "ПОКТМО"};
}

} // namespace

// Inner lets a form put its own elements inside "СвНАЮЛ". It is called for an organisation alone,
// at Level + 4, and must close whatever it opens; an individual agent ignores it. With Level 4 the
// organisation's element stands at 6 and Inner writes at 8.
void CertAgentWrite(TFormCertFile &F, const TI050Use &P, int Level,
                    const std::function<void(int Level)> &Inner, TCertTerritory Territory) {
  F.TagBegin(Level, "СвНА");
  F.AttrAddTrim(TerritoryOf(Territory).first, P.Text(TerritoryOf(Territory).second));
  F.AttrAddOpt("Тлф", P.Text("Пт"));
  F.TagEnd(Level, "");
  const int in = Level + 2;
  if (P.Int("ПТ") != 0) {
    F.TagBegin(in, "СвНАФЛ");
    F.AttrAdd(0, "ИННФЛ", P.Text("ПИНН"));
    F.TagEnd(in, "");
    F.FioAdd(in + 2, "ФИО", P.Text("ПФ"), P.Text("ПИ"), P.Text("ПО"));
    F.TagAdd(in, "СвНАФЛ", true);
  } else {
    F.TagBegin(in, "СвНАЮЛ");
    F.AttrAddTrim("НаимОрг", P.Text("ПН"));
    F.AttrAddTrim("ИННЮЛ", P.Text("ПИНН"));
    F.AttrAddTrim("КПП", P.Text("ПКПП"));
    // Without Inner the element has no children and closes itself; with it, the element must stay
    // open until Inner has returned.
    if (!Inner) {
      F.TagEnd(in, "/");
    } else {
      F.TagEnd(in, "");
      Inner(in + 2);
      F.TagAdd(in, "СвНАЮЛ", true);
    }
  }
  F.TagAdd(Level, "СвНА", true);
}

// Trimmed decides whether the card's values go to the file trimmed or as stored. Address runs
// after the identity document while "ПолучДох" is still open, so it writes children of the
// recipient; an empty one leaves the addresses out.
void CertRecipientWrite(TFormCertFile &F, TLxBase &Card, int Level, bool Trimmed,
                        const std::function<void(int Level)> &Address, bool ForeignINN,
                        const char *StatusDefault) {
  auto f = [&Card, Trimmed](const char *Key, const char *Default = "") {
    const std::string value = Card.FieldGet(Key, Default);
    return Trimmed ? StrTrim(value) : value;
  };
  // Trimmed whatever the Trimmed flag says, since it serves the comparison below: a stored "643 "
  // must still count as 643. The attribute "Гражд" is written from the field itself.
  const std::string citizenship = StrTrim(f("ФГ"));
  F.TagBegin(Level, "ПолучДох");
  F.AttrAddOpt("ИННФЛ", f("ФИНН"));
  if (ForeignINN && !citizenship.empty() && citizenship != "643")
    F.AttrAddOpt("ИННИно", f("ЖИНН"));
  F.AttrAdd(0, "Статус", f("ФС", StatusDefault));
  F.AttrAddDate("ДатаРожд", f("ФДр"));
  F.AttrAdd(0, "Гражд", f("ФГ"));
  F.TagEnd(Level, "");
  F.FioAdd(Level + 2, "ФИО", f("ФФ"), f("ФИ"), f("ФО"));
  F.TagBegin(Level + 2, "УдЛичнФЛ");
  F.AttrAdd(0, "КодУдЛичн", f("ФМ"));
  F.AttrAdd(0, "СерНомДок", f("ФМн"));
  F.TagEnd(Level + 2, "/");
  if (Address)
    Address(Level + 2);
  F.TagAdd(Level, "ПолучДох", true);
}

namespace {

// The attributes of "АдрМЖРФ": a part's name and, after one blank, its abbreviation.
struct TAddressAttr {
  // Key and Abbrev are card fields; a null Abbrev marks a part that has no abbreviation.
  const char *Name, *Key, *Abbrev;
  // Sends the part through AttrAddTrim instead of AttrAddOpt, whatever its value; the region code
  // is the one part that asks for it.
  bool Always = false;
};
// The order of the rows is the order of the attributes in the file.
const TAddressAttr AddressAttrs[] = {
    {"Индекс", "РИ", nullptr}, {"КодРегион", "РР", nullptr, true}, {"Район", "РЙН", "РЙС"},
    {"Город", "РГН", "РГС"},   {"НаселПункт", "РПН", "РПС"},       {"Улица", "РУН", "РУС"},
    {"Дом", "РД", nullptr},    {"Корпус", "РО", nullptr},          {"Кварт", "РК", nullptr},
};

} // namespace

void CertEnvelopeWrite(TFormCertFile &F, const TI050Use &Params, TCertTerritory Territory,
                       bool SignShown) {
  // The agent's values as accepted, stored trimmed, rather than as the parameters window's
  // edits may still show them: a blank kept beside the territory code makes a value the receiver's
  // format check refuses (a fault mended).
  F.TagBegin(2, "СвРекв");
  F.AttrAdd(0, TerritoryOf(Territory).first, Params.Text(TerritoryOf(Territory).second));
  F.AttrAdd(0, "ОтчетГод", StrOfInt(Params.Int("ГО")));
  if (SignShown)
    F.AttrAdd(0, "ПризнакФ", StrOfInt(Params.Int("Priznak")));
  F.TagEnd(2, "");
  if (Params.Int("ПТ") != 0) {
    F.TagBegin(4, "СвФЛ");
    F.AttrAdd(0, "ИННФЛ", Params.Text("ПИНН"));
  } else {
    F.TagBegin(4, "СвЮЛ");
    F.AttrAdd(0, "ИННЮЛ", Params.Text("ПИНН"));
    F.AttrAdd(0, "КПП", Params.Text("ПКПП"));
  }
  // Closes whichever of "СвФЛ" and "СвЮЛ" was begun above; both branches leave their element at
  // level 4 for this call.
  F.TagEnd(4, "/");
  F.TagAdd(2, "СвРекв", true);
}

// Writes at most one notice: the first yearly line (month "13") with code 311, 312 or 318 triggers
// it and ends the search, so lines with 311 and 312 together give one. The notice comes from the
// section's own values, not from its Notices list.
void CertPropertyNoticeWrite(TFormCertFile &F, const TSection &S, int Level) {
  for (const TSectionLine &l : S.Lines)
    if (const int32_t n = IntOfStr(l.DeductionCode);
        l.Month == "13" && (n == 311 || n == 312 || n == 318)) {
      F.NoticeAdd(Level, "УведИмущВыч", S.Value("СИн"), S.Value("СИд"), S.Value("СИфнс"));
      return;
    }
}

// The Russian address is written even when the card has none of its parts; the foreign one needs a
// country code or a text that is not blank.
void CertAddressesWrite(TFormCertFile &F, TLxBase &Card, int Level) {
  CertAddressRusWrite(F, Card, Level);
  if (!StrTrim(Card.FieldGet("ЖС", "")).empty() || !StrTrim(Card.FieldGet("ЖА", "")).empty())
    CertAddressOtherWrite(F, Card, Level);
}

void CertAddressRusWrite(TFormCertFile &F, TLxBase &Card, int Level) {
  // Each part trimmed in every form's file, the 2013 one's too: a blank kept beside an index or
  // a region code makes a value the receiver's format check refuses (a fault mended).
  auto f = [&Card](const char *Key) { return StrTrim(Card.FieldGet(Key, "")); };
  F.TagBegin(Level, "АдрМЖРФ");
  for (const TAddressAttr &a : AddressAttrs) {
    std::string value = f(a.Key);
    // The outer trim covers a part that has an abbreviation but no name: the abbreviation then
    // stands alone, without a leading blank.
    if (a.Abbrev && !f(a.Abbrev).empty())
      value = StrTrim(value + " " + f(a.Abbrev));
    value = StrToUpper(value);
    if (a.Always)
      F.AttrAddTrim(a.Name, value);
    else
      F.AttrAddOpt(a.Name, value);
  }
  F.TagEnd(Level, "/");
}

void CertAddressOtherWrite(TFormCertFile &F, TLxBase &Card, int Level) {
  F.TagBegin(Level, "АдрИНО");
  F.AttrAddTrim("КодСтр", Card.FieldGet("ЖС", ""));
  F.AttrAddTrim("АдрТекст", Card.FieldGet("ЖА", ""));
  F.TagEnd(Level, "/");
}

// Writes one "СведДох" for each section: first the monthly lines, then the yearly deductions kept
// under month "13", then the totals. Rules holds what differs between forms, and its YearNotices
// and Totals replace the built-in blocks when set. With OneRate the card's fields are read without
// section prefixes, as a single section.
void CertSectionsWrite(TFormCertFile &F, const TSectionTable &Table, TLxBase &Card,
                       const TRefBooksCodes &Books, const TCertSectionRules &Rules) {
  const std::vector<TSection> sections =
      Rules.OneRate ? std::vector<TSection>{SectionLoadUnprefixed(Table, Card)}
                    : SectionsLoad(Table, Card);
  const auto sum = [&F, &Rules](const char *Name, const std::string &Value) {
    if (Rules.LinesAsStored)
      F.AttrAddTrim(Name, Value);
    else
      F.AttrAddSum2(Name, Value);
  };
  for (const TSection &s : sections) {
    F.TagBegin(4, "СведДох");
    F.AttrAdd(0, "Ставка", s.Value("НС%"));
    F.TagEnd(4, "");
    F.TagAdd(6, "ДохВыч", false);
    for (const TSectionLine &l : s.Lines) {
      // Month "13" marks a deduction of the whole year, not an income; those lines are left for
      // the "НалВычССИ" block below.
      if (l.Month == "13")
        continue;
      F.TagBegin(8, "СвСумДох");
      F.AttrAdd(0, "Месяц", Month2(l.Month, Rules.LinesAsStored));
      F.AttrAddTrim("КодДоход", l.IncomeCode);
      sum("СумДоход", l.IncomeSum);
      // The deduction code alone decides whether the income line gets children: without one the
      // element closes at once, whatever the deduction sum holds.
      if (l.DeductionCode.empty()) {
        F.TagEnd(8, "/");
        continue;
      }
      F.TagEnd(8, "");
      // With OneDeduction the stored code and sum pass whole, not split at backslashes.
      const auto pairs =
          Rules.OneDeduction
              ? std::vector<std::pair<std::string, std::string>>{{l.DeductionCode, l.DeductionSum}}
              : DeductionPairs(l.DeductionCode, l.DeductionSum, Rules.PairsWhileBoth);
      // With PairsWhileBoth each pair is written, blank ones too. Otherwise a pair needs a code or
      // a non-zero sum: an empty code with "0" is dropped, an empty code with "100" is written.
      for (const auto &[code, value] : pairs)
        if (Rules.PairsWhileBoth || !code.empty() || NumStrNonZero(value)) {
          F.TagBegin(10, "СвСумВыч");
          F.AttrAdd(0, "КодВычет", code);
          sum("СумВычет", value);
          F.TagEnd(10, "/");
        }
      F.TagAdd(8, "СвСумДох", true);
    }
    F.TagAdd(6, "ДохВыч", true);

    // The block of deductions without month shows when such a line has a code or a sum,
    // or when the last line is one.
    bool free = false;
    for (const TSectionLine &l : s.Lines)
      free =
          free || (l.Month == "13" && (!l.DeductionCode.empty() || NumStrNonZero(l.DeductionSum)));
    // A blank yearly line standing last still opens the block. Unless EveryYearLine is set, the
    // loop below skips that line, so the block may come out with no deductions in it.
    free = free || (!s.Lines.empty() && s.Lines.back().Month == "13");
    for (const TSectionLine &l : s.Lines)
      free = free || (Rules.EveryYearLine && l.Month == "13");
    if (free) {
      F.TagAdd(6, "НалВычССИ", false);
      bool property = false, social = false;
      for (const TSectionLine &l : s.Lines) {
        if (l.Month != "13")
          continue;
        // The marks of the deduction code in the reference books tell which notices the section
        // needs. They are gathered over all the yearly lines, as the notices follow the last
        // deduction.
        const std::string red = Books.DeductionReduction(l.DeductionCode);
        property = property || red.find("И") != std::string::npos;
        social = social || red.find("Ц") != std::string::npos;
        if (!Rules.EveryYearLine && l.DeductionCode.empty() && !NumStrNonZero(l.DeductionSum))
          continue;
        F.TagBegin(8, "ПредВычССИ");
        F.AttrAdd(0, "КодВычет", l.DeductionCode);
        sum("СумВычет", l.DeductionSum);
        F.TagEnd(8, "/");
      }
      // The order here is the order in the file: social notices (kind "2") before property ones
      // (kind "1"). A notice of a kind that no yearly deduction calls for is not written.
      const std::pair<bool, const char *> notices[] = {{social, "2"}, {property, "1"}};
      if (Rules.YearNotices)
        Rules.YearNotices(F, s, 8);
      for (const auto &[present, kind] : notices)
        if (present && !Rules.YearNotices)
          for (const TSectionNotice &n : s.Notices)
            if (n.Kind == kind)
              F.NoticeAdd(8, kind == std::string("2") ? "УведСоцВыч" : "УведИмущВыч", n.Number,
                          n.Date, n.Office);
      F.TagAdd(6, "НалВычССИ", true);
    }

    // Totals writes everything from here to the end of the section, but must leave "СведДох" open,
    // since it is closed right after the call.
    if (Rules.Totals) {
      Rules.Totals(F, s, 6);
      F.TagAdd(4, "СведДох", true);
      continue;
    }
    // Whether a notice of kind "3" exists has to be known before "СумИтНалПер" ends its
    // attributes: with one the element stays open for its children, without one it closes itself.
    bool fixed = false;
    for (const TSectionNotice &n : s.Notices)
      fixed = fixed || n.Kind == "3";
    F.TagBegin(6, "СумИтНалПер");
    F.AttrAddSum2("СумДохОбщ", s.Value("УУ"));
    F.AttrAddSum2("НалБаза", s.Value("УО"));
    // The taxes go through AttrAddSum0, unlike the income and the base above, which go through
    // AttrAddSum2. The attributes come out in the order of this list.
    for (const auto &[name, key] : {std::pair{"НалИсчисл", "НИ"},
                                    {"АвансПлатФикс", "НА"},
                                    {"НалУдерж", "НУ"},
                                    {"НалПеречисл", "НП"},
                                    {"НалУдержЛиш", "НД-"},
                                    {"НалНеУдерж", "НД+"}})
      F.AttrAddSum0(name, s.Value(key));
    if (fixed) {
      F.TagEnd(6, "");
      for (const TSectionNotice &n : s.Notices)
        if (n.Kind == "3")
          F.NoticeAdd(8, "УведФиксПлат", n.Number, n.Date, n.Office);
      F.TagAdd(6, "СумИтНалПер", true);
    } else {
      F.TagEnd(6, "/");
    }
    F.TagAdd(4, "СведДох", true);
  }
}

} // namespace ndfl2
