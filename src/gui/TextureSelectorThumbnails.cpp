// The thumbnails of the page on show: asked of the worker threads when the page is
// first shown, turned into small textures as they arrive, kept once made.
#include "gui/TextureSelector.h"

#include "images/TextureFileLoader.h"
#include "images/ThumbnailWorkers.h"

#include <chrono>

using namespace irr;

namespace
{
const wchar_t* const Placeholder = L"...";
}

void TextureSelector::layoutPage()
{
	const std::vector<u32> shown = textures.pageEntries(static_cast<u32>(page), pageSize);
	for (u32 i = 0; i < thumbnails.size(); ++i)
	{
		Thumb& thumb = thumbnails[i];
		if (i >= shown.size())
		{
			thumb.entry = -1;
			thumb.button->setVisible(false);
			continue;
		}
		const TextureCatalog::Entry& entry = textures[shown[i]];
		thumb.entry = static_cast<s32>(shown[i]);
		thumb.button->setVisible(true);
		thumb.button->setImage(entry.thumbnail);
		thumb.button->setText(entry.thumbnail ? L"" : Placeholder);
	}
	if (window->isVisible())
		requestThumbnails();
}

void TextureSelector::requestThumbnails()
{
	std::vector<ThumbnailWorkers::Job> jobs;
	for (const Thumb& thumb : thumbnails)
	{
		if (thumb.entry < 0)
			continue;
		TextureCatalog::Entry& entry = textures[static_cast<u32>(thumb.entry)];
		// a pending one is asked for again, so that it keeps its place before later pages'
		if (entry.state != TextureCatalog::Unknown && entry.state != TextureCatalog::Pending)
			continue;
		ThumbnailWorkers::Job job;
		job.entry = static_cast<u32>(thumb.entry);
		job.path = TextureFileLoader::realPath(archive, entry.archiveIndex).c_str();
		entry.state = TextureCatalog::Pending;
		jobs.push_back(job);
	}
	// what an earlier page asked for and no thread has begun gives way to this page
	for (u32 givenUp : workers->request(jobs))
		if (textures[givenUp].state == TextureCatalog::Pending)
			textures[givenUp].state = TextureCatalog::Unknown;
}

bool TextureSelector::pageHasPending() const
{
	for (const Thumb& thumb : thumbnails)
		if (thumb.entry >= 0 && textures[static_cast<u32>(thumb.entry)].state == TextureCatalog::Pending)
			return true;
	return false;
}

void TextureSelector::waitForPage(u32 ms)
{
	if (!window->isVisible())
		return;
	const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
	for (;;)
	{
		if (applyResults())
			layoutPage();
		if (!pageHasPending() || std::chrono::steady_clock::now() >= until)
			return;
		workers->waitForResult(until);
	}
}

void TextureSelector::update()
{
	if (applyResults())
		layoutPage();
}

bool TextureSelector::isLoading() const
{
	return workers->busy() || pageHasPending();
}

bool TextureSelector::applyResults()
{
	bool dropped = false;
	std::vector<ThumbnailWorkers::Result> finished = workers->take();
	if (finished.empty())
		return false;
	// a thumbnail is drawn at about its own size: smaller levels would only cost time
	const bool mipMaps = driver->getTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS);
	driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, false);
	for (ThumbnailWorkers::Result& result : finished)
	{
		TextureCatalog::Entry& entry = textures[result.entry];
		if (entry.state != TextureCatalog::Pending)
			continue;
		if (!result.thumbnail.ok)
		{
			dropEntry(result.entry, result.thumbnail.error);
			dropped = true;
			continue;
		}
		const core::dimension2du size(ThumbnailSide, ThumbnailSide);
		video::IImage* image = driver->createImageFromData(video::ECF_A8R8G8B8, size,
			result.thumbnail.pixels.data(), false, false);
		// a name no file can have: thumbnails never meet the textures they stand for
		entry.thumbnail = driver->addTexture(io::path("thumbnail:") + entry.name, image);
		image->drop();
		entry.state = TextureCatalog::Ready;
		for (Thumb& thumb : thumbnails)
			if (thumb.entry == static_cast<s32>(result.entry))
			{
				thumb.button->setImage(entry.thumbnail);
				thumb.button->setText(L"");
			}
	}
	driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, mipMaps);
	return dropped;
}
