/*
 * Fills the system records of the certificate file and answers the framework's questions about a
 * card: its word by grammatical form, its code key and its title.
 */
#include "forms/ndfl2/common/P050Use.h"

#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"

namespace ndfl2 {

// Sections count from 0, so the key НИ of the third section is "2_НИ".
std::string SectionKey(int32_t Section, const std::string &Key) {
  return StrOfInt(Section) + "_" + Key;
}

// The dictionary is held by reference and must outlive this object.
TP050Use::TP050Use(const TP050Dictionary &Dictionary) : FDictionary(Dictionary) {}

void TP050Use::SysRecordDefine(TLxBase &Base, int32_t N) {
  TLxBUseIt::SysRecordDefine(Base, N);
  if (N != 1)
    return;
  for (const auto &[key, caption] : FDictionary)
    Base.FieldSet(key, caption);
}

void TP050Use::SysFieldsDefine(TLxBase &Base, int32_t N) {
  if (N == 1)
    Base.FieldSet("К", "Код");
}

const TP050Words CardWordsLower = {"справка о доходах", "справки о доходах",  "справке о доходах",
                                   "справку о доходах", "справкой о доходах", "справке о доходах"};
const TP050Words CardWordsCapital = {"Справка о доходах",  "Справки о доходах",
                                     "Справке о доходах",  "Справку о доходах",
                                     "Справкой о доходах", "Справке о доходах"};

std::string TP050Use::WordFormGet(int32_t, int32_t Form) {
  // A form outside 0 to 5, such as -1 or 6, gives an empty word instead of reading past the array.
  return Form >= 0 && Form < int32_t(Words->size()) ? (*Words)[size_t(Form)] : "";
}

std::string TP050Use::CodeKeyGet(int32_t) { return "К"; }

std::string TP050Use::CardTitleGet(int32_t, TLxBInfo &Record) {
  // Both separating spaces stay even when a name is empty.
  return Record.FieldGet("ФФ", "") + " " + Record.FieldGet("ФИ", "") + " " +
         Record.FieldGet("ФО", "");
}

} // namespace ndfl2
