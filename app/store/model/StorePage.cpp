/*
 * Decides which state the store tab shows and finds a folder among the storefront's sections, both
 * without keeping any state.
 */
#include "StorePage.h"

namespace keystrel {

StorePageContent storePageContent(bool available, StoreLoad load, bool hasSections) {
    // Being unavailable outranks the load state, even when sections are already there.
    if (!available) {
        return StorePageContent::offline;
    }
    switch (load) {
    case StoreLoad::idle:
        return StorePageContent::skeleton;
    case StoreLoad::loading:
        return hasSections ? StorePageContent::storefront : StorePageContent::skeleton;
    case StoreLoad::failed:
        // A failed load shows the failure whether or not sections exist, unlike a running one.
        return StorePageContent::failure;
    case StoreLoad::loaded:
        break;
    }
    // A finished load shows the storefront even if it brought no sections.
    return StorePageContent::storefront;
}

std::optional<AlbumFolder> folderWithId(std::span<const Storefront::Section> sections, const Uuid& id) {
    for (const Storefront::Section& section : sections) {
        for (const Storefront::Item& item : section.items) {
            const auto* folder = std::get_if<AlbumFolder>(&item);
            if (folder && folder->id == id) {
                return *folder;
            }
        }
    }
    return std::nullopt;
}

} // namespace keystrel
