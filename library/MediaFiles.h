#pragma once

#include <QString>

// What the library hands out of its lists: which files count as its media, and the names
// new copies take beside existing files.
namespace MediaFiles {

enum class Kind { None, Picture, Video };

// By content, not by name: a picture is a regular file whose header an image reader
// takes (one too large to show is still a picture to copy), a video an MP4 file. A catalog
// may name anything, and only these are handed out.
Kind kindOf(const QString& path);

// True when something is at `path`, a link to nothing included: writing there would replace it.
bool taken(const QString& path);

// `name` in `folder`, or the first of "name (2).ext", "name (3).ext", ... that is not taken,
// as file managers do, so a copy never lands on a different file of the same name.
QString freeFileName(const QString& folder, const QString& name);

} // namespace MediaFiles
