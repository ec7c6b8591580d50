// A settings record file of another installation sharing the data folder: the card load, which
// keeps the defaults unless it found and read its card and leaves the file as it was, and on a
// copy the card save, whose card loads back with the values saved.
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "fuzz/FuzzKit.h"

namespace {

using namespace fuzzkit;

class TSettings : public TLxIni {
public:
  std::string Name, Folder;

  void FieldsDefine(TLxIni &, TLxBase &Record) override {
    Record.FieldSet("Имя", "Имя машины");
    Record.FieldSet("Путь", "Папка данных");
  }
  void DefaultsSet(TLxIni &) override {
    Name = "по умолчанию";
    Folder = "/";
  }
  void ValuesRead(TLxIni &, TLxBase &Record) override {
    Name = Record.FieldGet("Имя", Name);
    Folder = Record.FieldGet("Путь", Folder);
  }
  void ValuesWrite(TLxIni &, TLxBase &Record) override {
    Record.FieldSet("Имя", Name);
    Record.FieldSet("Путь", Folder);
  }
};

const char Code[] = "ПК1";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  const TInputFile input(Bytes(Data, Size), "IniM", ".LXB");
  const std::string &bytes = input.Bytes, &name = input.Name;

  TSettings load;
  load.FileNameSet(name);
  load.CardCode = Code;
  const bool loaded = load.CardLoad();
  Unchanged(name, bytes, "the card load");
  if (!loaded) {
    FUZZ_CHECK(load.Name == "по умолчанию" && load.Folder == "/",
               "a card load that failed did not keep the defaults");
  } else {
    TLxBase base;
    base.FileNameSet(name);
    FUZZ_CHECK(base.BaseOpen() && base.RecordGo(1) && base.RecordFind("К", Code),
               "a card was loaded that the search does not find");
    base.BaseClose();
  }

  TSettings save;
  save.FileNameSet(name);
  save.CardCode = Code;
  save.CardLoad();
  save.Name = "Машина бухгалтера";
  save.Folder = "/srv/данные/" + std::to_string(Size);
  if (save.CardSave()) {
    TSettings back;
    back.FileNameSet(name);
    back.CardCode = Code;
    FUZZ_CHECK(back.CardLoad(), "the card saved does not load");
    FUZZ_CHECK(back.Name == save.Name && back.Folder == save.Folder,
               "the card saved loads other values: " + back.Name + ", " + back.Folder);
  }
  return 0;
}
