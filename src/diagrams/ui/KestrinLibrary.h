#pragma once
// The DXF conversion library loaded at the first conversion, by absolute path from the folders
// given (the program's own library folders), and kept loaded.
#include <memory>
#include <string>
#include <vector>

#include "diagrams/DxfConverter.h"

namespace tembrel {

// The first of the paths (absolute ones only; others are passed over) that holds a library whose
// dxf_2_bin can be bound is used. When none can, every conversion tells why.
std::unique_ptr<DxfConverter> MakeKestrinLibrary(std::vector<std::string> candidates);

// The library beside the program's executable or in the install's library folder.
std::unique_ptr<DxfConverter> MakeProgramKestrinLibrary();

}  // namespace tembrel
