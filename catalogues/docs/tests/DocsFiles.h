#pragma once
// What the register's tests share: card files written and read straight through the record
// file, a card being a list of (field, value) items.
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"

#include <string>
#include <utility>
#include <vector>

using TCardItems = std::vector<std::pair<std::string, std::string>>;

// Appends a card to a card file that Use describes, creating the file first when it is
// missing.
inline void CardAppend(TLxBUse &Use, const TCardItems &Items) {
  Use.BaseControl(false, false, false);
  TLxBase base;
  base.FileNameSet(Use.FileName());
  if (!base.BaseOpen())
    return;
  base.ItemsClear();
  for (const auto &[name, value] : Items)
    base.ItemAdd(name, value);
  base.ItemsGroup();
  base.Append();
  base.BaseClose();
}

// The first value of a field of the record whose Key is Code; "-" when there is no such
// record, "" when it lacks the field.
inline std::string CardField(const std::string &File, const std::string &Key,
                             const std::string &Code, const std::string &Field) {
  TLxBase base;
  base.FileNameSet(File);
  if (!base.BaseOpen())
    return "?";
  std::string value = "-";
  if (base.RecordGo(1) && base.RecordFind(Key, Code) && base.View())
    value = base.FieldGet(Field, "");
  base.BaseClose();
  return value;
}

// The items of the record whose Key is Code, in the order the file holds them; none when
// there is no such record.
inline TCardItems CardItems(const std::string &File, const std::string &Key,
                            const std::string &Code) {
  TLxBase base;
  base.FileNameSet(File);
  TCardItems items;
  if (!base.BaseOpen())
    return items;
  if (base.RecordGo(1) && base.RecordFind(Key, Code) && base.View())
    for (const TLxBInfoList &i : base.Items())
      items.emplace_back(i.Name, i.Value);
  base.BaseClose();
  return items;
}

// The claim and the busy counters of a card as "В/З", each empty while 0.
inline std::string Counters(const std::string &File, const std::string &Key,
                            const std::string &Code) {
  return CardField(File, Key, Code, "В") + "/" + CardField(File, Key, Code, "З");
}
