#pragma once
// Marks a static operation that native code calls back; it carries nothing.
namespace vh {

template <class T>
struct MonoPInvokeCallbackAttribute {};

}  // namespace vh
