#ifndef VTE_ROADS_CHECKLINELIST_H
#define VTE_ROADS_CHECKLINELIST_H

#include "roads/CheckLine.h"

#include <irrlicht.h>

#include <list>
#include <ostream>
#include <utility>

class DriveLine;

//! The checklines of the open track, in placement order, and the one being placed.
//! The active lines form a prefix of the list; undone lines can only follow them.
//! The scene manager owns the spheres; the list removes them when a line dies.
class CheckLineList
{
public:
	//! Stored counts above this are refused unread. Each line costs two sphere nodes
	//! with meshes of their own, some 26 kB for 24 bytes of file, so a small damaged
	//! file could otherwise make gigabytes of them; no lap needs this many.
	static constexpr irr::u32 MaxStoredLines = 1000;

	explicit CheckLineList(irr::scene::ISceneManager* manager);
	~CheckLineList();
	CheckLineList(const CheckLineList&) = delete;
	CheckLineList& operator=(const CheckLineList&) = delete;

	//! Discards the undone lines for good and makes the first sphere of a new line.
	irr::scene::ISceneNode* startCheckLine();
	//! The second sphere, or null once that was placed and the line is complete
	//! (lines undone meanwhile are discarded then, as when a line is started).
	irr::scene::ISceneNode* nextPoint();
	//! Drops the line being placed.
	void removePending();

	void redoAdd();
	void undoAdd();
	void setRemoved(irr::scene::ISceneNode* sphere, bool flag);
	bool isCheckLineNode(irr::scene::ISceneNode* sphere) const;

	//! Draws each kept line where the export puts it.
	void render(const DriveLine* driveLine = nullptr) const;
	void clear();
	//! The checkline record: the count, then both end points of each line kept; false
	//! when a write fell short.
	bool save(irr::io::IWriteFile* file) const;
	//! Replaces the lines with the record's; false when it is damaged (the lines
	//! read before the damage stay).
	bool load(irr::io::IReadFile* file);
	//! The checks element of the scene file, each line where `exportedEnds` puts it.
	void exportChecks(std::ostream& out, const DriveLine* driveLine = nullptr) const;
	//! A line's ends as the game gets them: both at the drive line's height where
	//! the drive line first crosses it, so that the karts driving it are counted
	//! there whatever the ground the ends were placed on; as placed when the
	//! drive line never crosses it (or there is none). The line keeps its points.
	static std::pair<irr::core::vector3df, irr::core::vector3df> exportedEnds(const CheckLine& line,
		const DriveLine* driveLine);

	const std::list<CheckLine>& getLines() const { return lines; }
	//! The lines that are saved and exported: not removed, within the active prefix.
	std::list<const CheckLine*> keptLines() const;

private:
	irr::scene::ISceneNode* makeSphere();
	void removeSpheres(const CheckLine& line);
	//! Removes the undone lines (the tail after the active ones) for good.
	void discardUndone();

	irr::scene::ISceneManager* manager;
	std::list<CheckLine> lines;
	CheckLine pending;
};

#endif
