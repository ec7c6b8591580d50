#pragma once
// The data file of an imputed income tax declaration: all its values in one record whose К
// is "Основные", loaded and saved as a whole through MainRecord.
#include "framework/storage/LxBUse.h"

#include <memory>

// The К of the main record, and the key by which a converter asks the editor to recalculate.
inline constexpr char D060MainCode[] = "Основные";
inline constexpr char D060RecalcKey[] = "~ПЕРЕРАСЧЕТ!";

class TD060Use : public TLxBUse {
public:
  TD060Use();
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
};
