// The receipts' templates written while the disk fails at each step: the old file or the new
// one, whole, each failure told in the box naming the file.
#include "forms/receipts/Receipts09a/Templates.h"
#include "testkit/WholeWrite.h"

namespace {

TEST(Receipts09aTemplatesFault, SavedOnAFailingDiskTheOldFileOrTheNewOneWholeEachFailureTold) {
  TTempFolder dir;
  const std::string name = dir / "Receipts09a.ini";
  const receipts09a::TTemplates templates = receipts09a::TemplatesBuiltIn();
  std::string whole;
  for (const std::string &line : receipts09a::TemplatesFormat(templates))
    whole += line + "\r\n";
  EveryFaultToldLeavesOldOrNew(dir, name, whole, "Ошибка записи файла:", [&] {
    return receipts09a::TemplatesSave(name, templates);
  });
}

} // namespace
