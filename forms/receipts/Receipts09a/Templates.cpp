/*
 * Keeps the payment templates in a text file of named sections and supplies the built-in payment
 * kinds. TemplatesLoad creates a missing file from the built-in kinds, then reads it whole and
 * parses it; TemplatesSave formats the list and replaces the file. A template's values are held by
 * position, and TemplateKeys gives the key written for each position. TemplateFind and
 * TemplateStore work on the list in memory and compare names without regard to case.
 */
#include "forms/receipts/Receipts09a/Templates.h"

#include "framework/storage/LxFile.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

#include <filesystem>
#include <sstream>

namespace receipts09a {

// The order is shared with the receipt window's TemplateControls and the dialog's PendingCaptions;
// a value added or moved here has to be added or moved there too.
const std::array<const char *, TemplateSize> TemplateKeys = {
    "Ind",     "Status",  "Form",    "Sum", "Bank", "BIK", "BankAcc", "Prin",
    "PrinAcc", "PrinINN", "PrinKPP", "KBK", "KOD",  "107", "106",     "110"};

// The payee's details of the built-in kinds stay empty: one region's treasury details would
// send another region's payments astray, so the user saves his own once as a template.
const std::array<TBuiltInKind, 5> BuiltInKinds = {{
    {"УСН 6%", "18210501010011000110", ""},
    {"УСН 15%", "18210501020011000110", ""},
    {"ЕНВД", "18210502000021000110", ""},
    {"ПФР Страховая часть", "18210202030061000160", "1212.40"},
    {"ПФР Накопительная часть", "18210202040061000160", "606.20"},
}};

namespace {

// TemplateSize means the key is unknown. Case counts in the comparison.
size_t KeyIndex(const char *Key) {
  for (size_t i = 0; i < TemplateSize; ++i)
    if (std::string(TemplateKeys[i]) == Key)
      return i;
  return TemplateSize;
}

// A line trimmed of blanks and cut before its first ";", trimmed again.
std::string Meaning(const std::string &Line) {
  // "Sum=10 ; note" gives "Sum=10", and a line that starts with ";" gives an empty string.
  std::string s = StrTrim(Line);
  const size_t semi = s.find(';');
  if (semi != std::string::npos)
    s = StrTrim(s.substr(0, semi));
  return s;
}

void Box(const std::string &Text, const std::string &FileName) {
  MsgCancel("Внимание!", "\r" + Text + "\r" + FileName + "\r", "Отмена");
}

} // namespace

TTemplates TemplatesBuiltIn() {
  TTemplates t;
  for (const TBuiltInKind &b : BuiltInKinds) {
    TTemplate one{b.Name, {}};
    // KeyIndex is used unchecked here, so these keys must be present in TemplateKeys. Values not
    // set stay empty.
    one.Values[KeyIndex("Form")] = "ПД (налог)";
    one.Values[KeyIndex("Sum")] = b.Sum;
    one.Values[KeyIndex("KBK")] = b.KBK;
    one.Values[KeyIndex("106")] = "ТП";
    one.Values[KeyIndex("110")] = "НС";
    t.push_back(one);
  }
  return t;
}

std::string TemplatesFileOf(const std::string &PathJob) {
  std::filesystem::path job(PathJob);
  // A path ending in a separator has no file name, and the separator would count as a level. With
  // this step both "/a/b/c/" and "/a/b/c" give "/a/Receipts09a.ini".
  if (!job.has_filename())
    job = job.parent_path();
  return (job.parent_path().parent_path() / "Receipts09a.ini").string();
}

TTemplates TemplatesParse(const std::vector<std::string> &Lines) {
  TTemplates t;
  size_t i = 0;
  while (i < Lines.size()) {
    const std::string head = Meaning(Lines[i++]);
    // Lines outside a section are skipped.
    if (head.empty() || head[0] != '[')
      continue;
    TTemplate one;
    const size_t close = head.find(']');
    // For "[ABC]" the bracket is at 4, so three characters are taken; without a closing bracket
    // the name runs to the end of the line.
    one.Name = StrTrim(head.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    // A blank line ends the section. The raw line is tested, so one holding only a comment does
    // not end it.
    for (; i < Lines.size() && !StrTrim(Lines[i]).empty(); ++i) {
      const std::string line = Meaning(Lines[i]);
      // Split at the first "=", so a value may contain more of them.
      const size_t eq = line.find('=');
      if (line.empty() || eq == std::string::npos)
        continue;
      const size_t k = KeyIndex(StrTrim(line.substr(0, eq)).c_str());
      // Unknown keys are ignored, missing ones leave their value empty, and of a repeated key the
      // last counts.
      if (k < TemplateSize)
        one.Values[k] = StrTrim(line.substr(eq + 1));
    }
    t.push_back(one);
  }
  return t;
}

std::vector<std::string> TemplatesFormat(const TTemplates &Templates) {
  std::vector<std::string> lines;
  for (const TTemplate &one : Templates) {
    lines.push_back("[" + one.Name + "]");
    for (size_t k = 0; k < TemplateSize; ++k)
      lines.push_back(std::string(TemplateKeys[k]) + "=" + one.Values[k]);
    // TemplatesParse needs this blank line to see where the section ends.
    lines.emplace_back();
  }
  return lines;
}

bool TemplatesLoad(const std::string &FileName, TTemplates &Templates) {
  // Cleared first, so each failure leaves the caller with an empty list.
  Templates.clear();
  if (!OsFileExists(FileName) && !OsFolderExists(FileName) &&
      !TemplatesSave(FileName, TemplatesBuiltIn()))
    return false;
  // A folder of that name opens, but holds no templates: it cannot be read as the file.
  TLxFile file;
  file.FileNameSet(FileName);
  if (OsFileExists(FileName))
    file.OpenRead();
  else
    file.Error.BitSet(2);
  const int64_t size = file.Error.Ok() ? file.Size() : 0;
  const std::string content = file.Error.Ok() ? file.StrRead(int(size)) : std::string();
  file.Close();
  // Fewer bytes than the file's size count as a failed read, so a partial list is not taken for
  // the whole.
  if (file.Error.Failed() || int64_t(content.size()) != size) {
    Box("Ошибка чтения файла:", FileName);
    return false;
  }
  std::istringstream text(content);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(text, line)) {
    // TemplatesSave ends lines with "\r\n" and getline removes only the "\n".
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.push_back(line);
  }
  Templates = TemplatesParse(lines);
  return true;
}

bool TemplatesSave(const std::string &FileName, const TTemplates &Templates) {
  TLxFile file;
  file.FileNameSet(FileName);
  // Written beside it and renamed: a failure leaves the templates as they were.
  file.RewriteAside();
  for (const std::string &line : TemplatesFormat(Templates))
    file.StrWrite(line + "\r\n");
  // The writes above are not checked one by one; the outcome is taken from this call.
  if (!file.CloseReplace()) {
    Box("Ошибка записи файла:", FileName);
    return false;
  }
  return true;
}

int TemplateFind(const TTemplates &Templates, const std::string &Name) {
  // Returns the first match, or -1.
  const std::string name = StrToUpper(Name);
  for (size_t i = 0; i < Templates.size(); ++i)
    if (StrToUpper(Templates[i].Name) == name)
      return int(i);
  return -1;
}

void TemplateStore(TTemplates &Templates, const std::string &Name, const TTemplateValues &Values) {
  const std::string name = StrToUpper(Name);
  bool found = false;
  for (TTemplate &one : Templates)
    if (StrToUpper(one.Name) == name) {
      // Replaced in place, so the template keeps its position while its name takes the new
      // spelling; a new name goes to the end.
      one = {Name, Values};
      found = true;
    }
  if (!found)
    Templates.push_back({Name, Values});
}

} // namespace receipts09a
