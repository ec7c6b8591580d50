#pragma once
// Card files as the organisations tests look at them: every record's items in file order.
#include "catalogues/orgs/common/MainFields.h"
#include "framework/storage/LxBase.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Each record, the dictionary first, as "name=value name=value".
inline std::vector<std::string> FileRecords(const std::string &name) {
  TLxBase base;
  base.FileNameSet(name);
  std::vector<std::string> out;
  EXPECT_TRUE(base.BaseOpen());
  for (bool more = base.RecordFirst(); more; more = base.RecordNext()) {
    EXPECT_TRUE(base.View());
    std::string text;
    for (auto &item : base.Items())
      text += (text.empty() ? "" : " ") + item.Name + "=" + item.Value;
    out.push_back(text);
  }
  EXPECT_TRUE(base.BaseClose());
  return out;
}

// The header card a new organisations file gets: the card fields, then the organisation
// fields of the dictionary.
inline std::string DictionaryRecord() {
  std::string text = "К=Код Г=Группа Н=Наименование П=Принадлежность группам В=Востребованность "
                     "И=Исправление З=Занятость";
  for (const auto &field : orgs::MainCaptions08a)
    text += std::string(" ") + field.Key + "=" + field.Caption;
  return text;
}

inline const std::string RootGroup = "Г=  Н=Организации П=  В=1";
