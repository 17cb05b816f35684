/*
 * Keeps the list of texture names and answers which of them the search and a page show. `add` only
 * appends and nothing is erased, so an index into `entries` stays valid; a dropped entry is passed
 * over when matches are counted or paged.
 */
#include "images/TextureCatalog.h"

using namespace irr;

namespace
{
// `ending` must be lower case, since only the name's letters are folded.
bool endsWithIgnoringCase(const io::path& name, const char* ending)
{
	const u32 n = static_cast<u32>(std::char_traits<char>::length(ending));
	if (name.size() < n)
		return false;
	for (u32 i = 0; i < n; ++i)
	{
		char c = name[name.size() - n + i];
		if (c >= 'A' && c <= 'Z')
			c = static_cast<char>(c - 'A' + 'a');
		if (c != ending[i])
			return false;
	}
	return true;
}
} // namespace

bool TextureCatalog::isTextureName(const io::path& name)
{
	return endsWithIgnoringCase(name, ".png") || endsWithIgnoringCase(name, ".jpg")
		|| endsWithIgnoringCase(name, ".bmp") || endsWithIgnoringCase(name, ".jpeg");
}

bool TextureCatalog::isPlainName(const io::path& name)
{
	for (u32 i = 0; i < name.size(); ++i)
	{
		const unsigned char c = static_cast<unsigned char>(name[i]);
		if (c < 0x20 || c > 0x7E)
			return false;
	}
	return true;
}

void TextureCatalog::add(const io::path& name, u32 archiveIndex)
{
	Entry entry;
	entry.name = name;
	const s32 slash = name.findLast('/');
	// Without a slash `findLast` gives -1 and the whole name is kept; "walls/a.png" gives 5, so
	// the copy starts at 6.
	entry.baseName = name.c_str() + slash + 1;
	entry.archiveIndex = archiveIndex;
	entries.push_back(entry);
}

void TextureCatalog::setSearch(const core::stringw& text)
{
	search.clear();
	searchImpossible = false;
	for (u32 i = 0; i < text.size(); ++i)
	{
		if (text[i] > 0x7F)
			searchImpossible = true;
		// The character is added even when it can't match: an empty `search` would match
		// everything.
		search += static_cast<char>(text[i] & 0x7F);
	}
}

bool TextureCatalog::matches(const Entry& entry) const
{
	if (search.empty())
		return true;
	// The search is case-sensitive.
	return !searchImpossible && entry.baseName.find(search) != std::string::npos;
}

u32 TextureCatalog::matchCount() const
{
	u32 count = 0;
	for (const Entry& entry : entries)
		if (entry.state != Dropped && matches(entry))
			++count;
	return count;
}

std::vector<u32> TextureCatalog::pageEntries(u32 page, u32 pageSize) const
{
	std::vector<u32> result;
	// Widened first, so that a high page number can't wrap round to an early page.
	u64 skip = static_cast<u64>(page) * pageSize;
	for (u32 i = 0; i < entries.size() && result.size() < pageSize; ++i)
	{
		const Entry& entry = entries[i];
		if (entry.state == Dropped || !matches(entry))
			continue;
		if (skip > 0)
			--skip;
		else
			result.push_back(i);
	}
	return result;
}
