#ifndef VTE_TESTS_PICTURES_H
#define VTE_TESTS_PICTURES_H

#include <string>

//! Copies a screenshot into the folder named by $VTE_PICTURES_DIR as `<name>.png`,
//! when that variable is set (the README's pictures are made this way); false when
//! the copy failed. Without the variable it does nothing and returns true.
bool keepPicture(const std::string& screenshot, const std::string& name);

#endif
