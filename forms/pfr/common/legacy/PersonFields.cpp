/*
 * Joins blocks of field definitions into one list, keeping the order given and any repeated keys.
 */
#include "forms/pfr/common/legacy/PersonFields.h"

namespace pfrlegacy {

std::vector<TPackField> FieldsJoined(std::initializer_list<std::span<const TPackField>> Parts) {
  std::vector<TPackField> fields;
  for (std::span<const TPackField> part : Parts)
    fields.insert(fields.end(), part.begin(), part.end());
  return fields;
}

} // namespace pfrlegacy
