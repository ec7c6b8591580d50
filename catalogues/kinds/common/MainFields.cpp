/*
 * Two constant tables serve the kind cards: one gives field keys their captions and is exposed as
 * a span, the other is searched for the noun form a message needs.
 */
#include "catalogues/kinds/common/MainFields.h"

#include "framework/storage/LxBUseIt.h"

#include <array>

namespace kinds {

namespace {

// Position matters here: the header's counts cut this list by prefix. The first 18 rows end at НК,
// so НД, П1, П2 and НО stay outside the older generation's part.
const std::array Captions = std::to_array<TKindCaption>({
    {"Г", "Группа"},
    {"Н", "Наименование"},
    {"П", "Принадлежность группам"},
    {"МВ", "Модуль вида документа"},
    {"Мв", "Модуль вида документа (параметр)"},
    {"МВи", "Модуль изменения вида документа"},
    {"Мви", "Модуль изменения вида документа (параметр)"},
    {"МФ", "Модуль организации"},
    {"Мф", "Модуль организации (параметр)"},
    {"ШИП", "Шаблон имен папок"},
    {"ДГ", "Год документа"},
    {"Дг", "Год документа (атрибут)"},
    {"ДП", "Период документа"},
    {"Дп", "Период документа (атрибут)"},
    {"ДС", "Статус документа"},
    {"Дс", "Статус документа (атрибут)"},
    {"Дн", "Номер документа (атрибут)"},
    {"НК", "Комментарий"},
    {"НД", "Имя для документов"},
    {"П1", "Период действия (начало)"},
    {"П2", "Период действия (конец)"},
    // The caption is stored as the files have always held it.
    {"НО", "Наименование (официалньое)"},
});
// Checks the length only; a reordered table would still compile.
static_assert(KindCaptionsOlder <= Captions.size());

struct TWordForm {
  // A plural is its singular case plus 256: 1 becomes 257.
  int32_t Form;
  const char *Card;
  const char *Group;
};

const std::array WordForms = std::to_array<TWordForm>({
    {0, "вид документа", "группа"},
    {1, "вида документа", "группы"},
    {2, "виду документа", "группе"},
    {3, "вид документа", "группу"},
    {4, "видом документа", "группой"},
    {5, "виде документа", "группе"},
    {256, "виды документов", "группы"},
    {257, "видов документов", "групп"},
    {258, "видам документов", "группам"},
    {259, "виды документов", "группы"},
    {260, "видами документов", "группами"},
    {261, "видах документов", "группах"},
});

} // namespace

// A view without a copy, valid throughout because the array is static.
const std::span<const TKindCaption> KindCaptions = Captions;

std::string KindWordForm(int32_t Kind, int32_t Form) {
  // Form 257 with KindGroup gives "групп"; every other Kind takes the card noun.
  for (const TWordForm &w : WordForms)
    if (w.Form == Form)
      return Kind == KindGroup ? w.Group : w.Card;
  return {};
}

} // namespace kinds
