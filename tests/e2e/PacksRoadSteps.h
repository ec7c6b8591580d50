#pragma once
// What the roads of the SZV-6 packs read back: an edit's text and the first card of a record
// file after its system record.
#include "framework/storage/LxBase.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QLineEdit>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

namespace tolm::e2e {

inline std::string EditText(QWidget *Form, const char *Name) {
  return QtToCp(static_cast<QLineEdit *>(ChildNamed(Form, Name))->text());
}

// The first card after the system record of a record file, as its fields; empty when the file
// cannot be read.
inline std::map<std::string, std::string> FirstCard(const std::string &File,
                                                    const std::vector<const char *> &Keys) {
  std::map<std::string, std::string> card;
  TLxBase base;
  base.FileNameSet(File);
  if (!base.BaseOpen())
    return card;
  if (base.RecordGo(1) && base.RecordNext() && base.View())
    for (const char *k : Keys)
      card[k] = base.FieldGet(k, "");
  base.BaseClose();
  return card;
}

} // namespace tolm::e2e
