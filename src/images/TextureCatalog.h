#ifndef VTE_IMAGES_TEXTURECATALOG_H
#define VTE_IMAGES_TEXTURECATALOG_H

#include <irrlicht.h>

#include <string>
#include <vector>

//! The textures of the texture folder by name, in folder order, with what is known
//! of each so far, the search text and the pages they fall into. Nothing is read
//! from a file here: a file joins by its name, and leaves when it turns out not to
//! be a usable texture.
class TextureCatalog
{
public:
	enum State
	{
		//! nothing read yet
		Unknown,
		//! its thumbnail is being made
		Pending,
		//! its thumbnail is made
		Ready,
		//! it isn't a usable texture; it takes no place on any page
		Dropped
	};

	struct Entry
	{
		//! the name inside the texture folder, folders included
		irr::io::path name;
		//! the part after the last "/", which the search looks at
		std::string baseName;
		//! its index in the folder archive's file list
		irr::u32 archiveIndex = 0;
		State state = Unknown;
		irr::video::ITexture* thumbnail = nullptr;
	};

	//! True for a name ending in ".png", ".jpg", ".bmp" or ".jpeg", in any ASCII case.
	static bool isTextureName(const irr::io::path& name);
	//! True when every character is printable ASCII: the track file and the game's
	//! files name textures in 8-bit text.
	static bool isPlainName(const irr::io::path& name);

	void add(const irr::io::path& name, irr::u32 archiveIndex);
	irr::u32 size() const { return static_cast<irr::u32>(entries.size()); }
	Entry& operator[](irr::u32 i) { return entries[i]; }
	const Entry& operator[](irr::u32 i) const { return entries[i]; }

	//! A text with a character beyond ASCII matches no name.
	void setSearch(const irr::core::stringw& text);
	bool matches(const Entry& entry) const;
	//! The entries still in the list that match the search.
	irr::u32 matchCount() const;
	//! The entries of page `page`: the matches after the first page x pageSize ones.
	std::vector<irr::u32> pageEntries(irr::u32 page, irr::u32 pageSize) const;

private:
	std::vector<Entry> entries;
	std::string search;
	bool searchImpossible = false;
};

#endif
