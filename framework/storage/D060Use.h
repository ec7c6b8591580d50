#pragma once
// The data file of an imputed income tax declaration: all its values in one record whose К
// is "Основные", loaded and saved as a whole through MainRecord.
#include "framework/storage/LxBUse.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The К of the main record, and the key by which a converter asks the editor to recalculate.
inline constexpr char D060MainCode[] = "Основные";
inline constexpr char D060RecalcKey[] = "~ПЕРЕРАСЧЕТ!";

// The key families of record 1, each with its caption: {"Ф_*", "Информация об отправителе"}.
using TD060Dictionary = std::vector<std::pair<std::string, std::string>>;

class TD060Use : public TLxBUse {
public:
  TD060Use();
  // A declaration whose record 1 names these families (after К "Код") instead.
  explicit TD060Use(TD060Dictionary Dictionary);
  ~TD060Use() override;

  // Record 1 gets the key families of the declaration after the inherited step.
  void SysRecordDefine(TLxBase &base, int32_t n) override;

  // The main record into MainRecord; false when the file has none.
  bool MainLoad();
  // The same, telling a file without a main record (a new declaration) from one that could
  // not be opened or read.
  enum class TLoad { Read, Missing, Failed };
  TLoad MainLoadState();
  // MainRecord as the main record, rewritten in place or appended when the file has none.
  bool MainSave();

  // Used only as an item list.
  std::unique_ptr<TLxBase> MainRecord;

private:
  TD060Dictionary FDictionary;
};
