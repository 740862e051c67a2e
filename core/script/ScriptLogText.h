/*
 * Holds the strings that the script host logs and the names by which it finds assets and script
 * members. Most messages are openings to which the caller appends a name, so their closing blanks
 * and colons matter.
 */
#pragma once
// The script host's fixed texts and the script member names it calls.

namespace vh::script_text {

inline constexpr const char* kDllMissingWarning = "dll does not exist. use native code.";
inline constexpr const char* kDllMissingError = "dll does not exist:";
inline constexpr const char* kClassTypeMissing = "The ClassType don't exist: ";
inline constexpr const char* kInstanceClassError = "Error in Instance Class: ";
inline constexpr const char* kFunctionMissing = "The function don't exist: ";
inline constexpr const char* kPrivateFunction = "can't call private function: ";
inline constexpr const char* kFieldMissing = "The field don't exist: ";
// Joins the member name and the class name in one message, as in "The function don't exist: Foo
// class:Bar".
inline constexpr const char* kClassLabel = " class:";
inline constexpr const char* kModuleLoadFailed = "script module failed to load: ";
inline constexpr const char* kNoParamsEntry = "ParamsBind has no GameObjectParams entry: ";

inline constexpr const char* kClassPrefix = "ClientScript.";
// Appended to the module name: a module "Logic" is read from the text assets "Logic_dll" and
// "Logic_pdb".
inline constexpr const char* kCodeSuffix = "_dll";
inline constexpr const char* kSymbolsSuffix = "_pdb";

// Methods are looked up by these exact strings, so a change here needs the same change in the
// scripts.
inline constexpr const char* kUpdate = "Update";
inline constexpr const char* kOnDestroy = "OnDestroy";
inline constexpr const char* kOnClosed = "OnClosed";
inline constexpr const char* kOnAppearance = "OnAppearance";
inline constexpr const char* kOnDisappearance = "OnDisappearance";
// Event "Click" is registered through the script method "add_Click".
inline constexpr const char* kAddPrefix = "add_";
inline constexpr const char* kRemovePrefix = "remove_";
inline constexpr const char* kSetPrefix = "set_";
inline constexpr const char* kGetPrefix = "get_";

}  // namespace vh::script_text
