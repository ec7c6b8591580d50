#pragma once
// The organisation chosen again in an older simplified tax declaration's window: the refresh
// question is an OK/Cancel box, "Обновить" answering 1 and "Не обновлять" 2; the second fills
// only the emptied INN, the first refills the typed name.
#include "forms/fns/common/SenderList05.h"
#include "framework/ui/LxMsg.h"
#include "testkit/ScriptedUser.h"

#include <QDialog>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace usn {

// Opens the window through Run (the edition's host on a document of "Рога и копыта", INN
// 7701234567), chooses the organisation twice, first declining and then accepting the refresh,
// and drops the changes.
template <class TForm>
void SameOrganisationAgainAsked(const char *FormName, const std::function<bool()> &Run) {
  TScriptedUser &user = TScriptedUser::Get();
  std::vector<std::string> seen;
  user.In(FormName)
      .Then([&](QDialog *D) {
        auto &w = static_cast<TForm &>(*D);
        for (int pass = 0; pass < 2; ++pass) {
          w.ListF->RowSet(fns::f5OrgName, "Другое");
          w.ListF->RowSet(fns::f5INN, "");
          ClickButton(D, "BitBtnFirm");
          seen.push_back(w.ListF->Value(fns::f5OrgName) + "|" + w.ListF->Value(fns::f5INN));
        }
        ClickButton(D, "BitBtnCancel");
      })
      .In("ТОЛМ-Справочник организаций")
      .Press("BitBtnOK")
      .In("Внимание")
      .Press("Cancel2Button") // "Не обновлять"
      .In("ТОЛМ-Справочник организаций")
      .Press("BitBtnOK")
      .In("Внимание")
      .Press("OK2Button") // "Обновить"
      .In("Внимание!")
      .Answer(mrCancel); // the changes are dropped
  EXPECT_FALSE(Run());
  EXPECT_EQ(seen, (std::vector<std::string>{"Другое|7701234567", "Рога и копыта|7701234567"}));
  std::vector<std::string> boxes;
  for (const TScriptedUser::TSeen &s : user.Seen)
    if (s.Caption == "Внимание")
      boxes.push_back(s.Box.Kind + " " + s.Box.Buttons.at(0) + "|" + s.Box.Buttons.at(1));
  EXPECT_EQ(boxes, std::vector<std::string>(2, "OK/Cancel Обновить|Не обновлять"));
  EXPECT_EQ(user.Pending(), 0u);
}

} // namespace usn
