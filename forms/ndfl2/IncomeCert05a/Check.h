#pragma once
// The check of a 2005 certificate before it is saved: the requirements in a fixed order, one
// question at a time, the first finding the user does not leave as it is sending him back to
// its page and control.
namespace ndfl2 {
class TFormP050Job;
}

namespace incomecert05a {

// True when the certificate may be saved.
bool CardCheck(ndfl2::TFormP050Job &Editor);

} // namespace incomecert05a
