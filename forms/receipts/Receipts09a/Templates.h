#pragma once
// Saved payment templates: named sets of the payee and payment details of a receipt, kept in
// the text file Receipts09a.ini two folder levels above the document folder, so that every
// document below that folder shares them.
#include <array>
#include <string>
#include <vector>

namespace receipts09a {

// The sixteen values of a template, in the order of the file and of the receipt window.
inline constexpr size_t TemplateSize = 16;
using TTemplateValues = std::array<std::string, TemplateSize>;
// The file keys, compared exactly.
extern const std::array<const char *, TemplateSize> TemplateKeys;

struct TTemplate {
  std::string Name;
  TTemplateValues Values;
};
using TTemplates = std::vector<TTemplate>;

// The payment kinds the receipt window knows without templates, and the templates a new file
// is written with: name, budget classification code and sum.
struct TBuiltInKind {
  const char *Name, *KBK, *Sum;
};
extern const std::array<TBuiltInKind, 5> BuiltInKinds;

// The templates a new file is written with.
TTemplates TemplatesBuiltIn();

// The file of the document folder's templates: its grandparent's Receipts09a.ini.
std::string TemplatesFileOf(const std::string &PathJob);

// The file's lines (without their line ends) into templates, and back.
TTemplates TemplatesParse(const std::vector<std::string> &Lines);
std::vector<std::string> TemplatesFormat(const TTemplates &Templates);

// Reads the file; a missing one is written with the built-in templates first. A file that
// exists but cannot be read, or a new one that cannot be written, is told in a box; then the
// answer is false and Templates is empty, so the receipt window falls back to its built-in
// kinds. Nothing here ever writes over a file that exists.
bool TemplatesLoad(const std::string &FileName, TTemplates &Templates);
// Writes the templates over the file; a failed write is told in a box and answers false.
bool TemplatesSave(const std::string &FileName, const TTemplates &Templates);

// Stores the values under the name: every template whose name equals it by the cp1251 case
// rules becomes it (a name differing only in case replaces the template in place), or a new
// template is appended when there is none.
void TemplateStore(TTemplates &Templates, const std::string &Name, const TTemplateValues &Values);
// The position of the first template of the name by the same rules; -1 when none.
int TemplateFind(const TTemplates &Templates, const std::string &Name);

} // namespace receipts09a
