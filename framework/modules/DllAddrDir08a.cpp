#include "framework/modules/DllAddrDir08a.h"

#include "framework/storage/LxStr.h"

const std::array<const char *, AddressPartCount> AddressPartKeys = {
    "РС",  "РСН", "РИ",  "РР",  "РРН", "РРС", "РЙ",  "РЙН", "РЙС", "РГ", "РГН",
    "РГС", "РП",  "РПН", "РПС", "РУ",  "РУН", "РУС", "РД",  "РО",  "РК"};

namespace {

// One part's text in the line.
std::string PartText(const TAddressLinePart &p) {
  if (!p.Show)
    return "";
  if (p.Placement == 0)
    return p.Whole;
  std::string text = StrTrim(p.Value);
  std::string abbrev;
  if (!p.Abbrev.empty()) {
    abbrev = StrTrim(p.Abbrev);
    if ((p.Placement == 3 || p.Placement == -3) && !abbrev.empty() && abbrev.back() == '.')
      abbrev.pop_back();
  }
  if (abbrev.empty())
    return text;
  return p.Placement > 0 ? text + " " + abbrev : abbrev + " " + text;
}

int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

} // namespace

bool TDllAddrDir08a::Execute(const std::string &Caption, const std::string &Title,
                             const std::string &Extra, TAddressParts &Parts) {
  auto f = Entry<TLxAddrExecute>("Execute");
  if (!f)
    return false;
  return LxBufsExchange(Parts, [&](auto buf) {
    return LxIndexedCall<AddressPartCount>(f, buf, Clone(), Caption.c_str(), Title.c_str(),
                                           Extra.c_str()) != 0;
  });
}

bool TDllAddrDir08a::Verify(std::vector<std::string> &Messages, const TAddressParts &Parts) {
  Messages.clear();
  auto f = Entry<TLxAddrVerify>("Verify");
  if (!f)
    return false;
  TLxBuf messages("", 16383);
  const bool ok = LxIndexedCall<AddressPartCount>(
                      f, [&](size_t i) { return Parts[i].c_str(); }, Clone(), messages.Data(),
                      messages.Len(), "\r") != 0;
  Messages = LxSplit(messages.Counted(), '\r');
  return ok;
}

void TDllAddrDir08a::CountryNameOfKod(const std::string &Code, const std::string &Default,
                                      std::string &Name) {
  Name = Default;
  if (!FuncCloneStrBufCall("CountryNameOfKod", Code, Name, 1023))
    Name = Default;
}

void AddressTextBuild(const std::string &Separator, bool KeepEmpty,
                      const std::array<TAddressLinePart, 10> &Parts, std::string &Result) {
  std::array<std::string, 10> slots;
  auto slotOf = [](const TAddressLinePart &p) { return Clamp(p.Position, 0, 9); };
  if (Parts[1].Show)
    slots[slotOf(Parts[1])] += StrTrim(Parts[1].Value);
  for (size_t i = 0; i < Parts.size(); ++i) {
    if (i == 1)
      continue;
    TAddressLinePart p = Parts[i];
    p.Placement = Clamp(p.Placement, -3, 3);
    slots[slotOf(p)] += PartText(p);
  }
  Result.clear();
  bool due = false;
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    if (KeepEmpty && slot != 0) {
      Result += Separator;
      due = false;
    }
    if (!slots[slot].empty()) {
      if (due)
        Result += Separator;
      Result += slots[slot];
      due = true;
    }
  }
}

std::string AddressLineOf(const TAddressParts &Parts, const std::string &Separator, bool KeepEmpty,
                          const TAddressLineRows &Rows) {
  auto at = [&](int i) { return i < 0 ? std::string() : Parts[i]; };
  std::array<TAddressLinePart, 10> line;
  for (size_t i = 0; i < Rows.size(); ++i) {
    const TAddressLineRow &r = Rows[i];
    line[i] = {!at(r.Value).empty(), r.Position,
               r.Placement,          at(r.Whole),
               at(r.Value),          r.Abbrev < 0 ? std::string(r.Fixed) : at(r.Abbrev)};
  }
  std::string result;
  AddressTextBuild(Separator, KeepEmpty, line, result);
  return result;
}

std::string AddressLine(const TAddressParts &Parts) {
  static const TAddressLineRows rows = {{{0, 1, 0, 1, -1, ""},
                                         {1, 0, -1, 2, -1, ""},
                                         {2, 2, 3, 4, 5, ""},
                                         {3, 2, 6, 7, 8, ""},
                                         {4, 2, 9, 10, 11, ""},
                                         {5, 2, 12, 13, 14, ""},
                                         {6, 2, 15, 16, 17, ""},
                                         {7, -2, -1, 18, -1, "Д."},
                                         {8, -2, -1, 19, -1, "КОРП."},
                                         {9, -2, -1, 20, -1, "КВ."}}};
  return AddressLineOf(Parts, ", ", false, rows);
}
