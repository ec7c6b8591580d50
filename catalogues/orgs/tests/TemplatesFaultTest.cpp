// The organisations' templates written while the disk fails at each step: the old file or the
// new one, whole, each failure told in the box naming the file.
#include "catalogues/orgs/common/Templates.h"
#include "testkit/WholeWrite.h"

namespace {

TEST(OrgsTemplatesFault, SavedOnAFailingDiskTheOldFileOrTheNewOneWholeEachFailureTold) {
  TTempFolder dir;
  orgs::TFormShabl form;
  form.FileName = dir / "Orgs08a.ini";
  for (const char *name : {"Юг", "Север", "Склад"}) {
    orgs::TShablItem item{name, {}};
    item.Values[orgs::shFirm] = std::string("ООО ") + name;
    form.Items.push_back(item);
  }
  std::string whole;
  for (const std::string &line : orgs::TFormShabl::TemplatesFormat(form.Items))
    whole += line + "\r\n";
  EveryFaultToldLeavesOldOrNew(dir, form.FileName, whole, "Невозможно записать файл",
                               [&] { return form.TemplatesSave(); });
}

} // namespace
