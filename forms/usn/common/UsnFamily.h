#pragma once
// The constants every simplified tax declaration shares, the older generation's too.
namespace usn {

inline constexpr char UsnKnd[] = "1152017";
// The print file named in the document folder's file names.
inline constexpr char UsnPrintFile[] = "USN.rtf";

} // namespace usn
