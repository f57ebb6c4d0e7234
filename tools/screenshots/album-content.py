#!/usr/bin/env python3
"""Writes a content file for keystrel-fake-service --content and the covers it names: a storefront, a
browse page, a folder, every album's page and download, and a page of reviews, all in English.

Usage: album-content.py FOLDER COVERS-URL [ALBUMS]
The covers go into FOLDER/covers as PNG files made with ImageMagick's convert; COVERS-URL is the address
under which FOLDER/covers is served (plain http on this machine: start Keystrel with
KEYSTREL_LOOPBACK_PICTURES set). The content file is FOLDER/content.json.
"""
import json
import os
import subprocess
import sys
import uuid

FONT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "fonts",
                    "nunito-latin-700-normal.ttf")

TITLES = ["Home Row Heroes", "Speed Sprints", "Poems to Type", "Code Snippets", "World Capitals",
          "Famous Speeches", "Short Stories", "Science Facts", "Kitchen Words", "Travel Diary",
          "Number Drills", "Punctuation Party"]
CATEGORIES = ["Beginner", "Speed", "Literature", "Programming", "Geography", "History"]
COLOURS = [("#ff6b6b", "#5f27cd"), ("#1dd1a1", "#2e86de"), ("#feca57", "#ff6b6b"), ("#54a0ff", "#5f27cd"),
           ("#ff9ff3", "#f368e0"), ("#48dbfb", "#0abde3"), ("#ff9f43", "#ee5253"), ("#10ac84", "#01a3a4")]
TEXTS = ["asdf jkl; asdf jkl; fall lads ask dad", "the quick brown fox jumps over the lazy dog",
         "a journey of a thousand miles begins with a single step", "practice makes progress every day",
         "quiet keys and steady hands type the fastest lines", "every letter counts when you aim for speed"]


def album_id(index):
    return str(uuid.uuid5(uuid.NAMESPACE_URL, f"keystrel-album-{index}"))


def make_cover(folder, index):
    first, second = COLOURS[index % len(COLOURS)]
    path = os.path.join(folder, f"cover-{index}.png")
    if not os.path.exists(path):
        subprocess.run(["convert", "-size", "320x320", "-define", f"gradient:angle={index * 37 % 360}",
                        f"gradient:{first}-{second}", "-gravity", "center", "-font", FONT, "-fill", "white", "-pointsize",
                        "120", "-annotate", "0", TITLES[index % len(TITLES)][0], path], check=True)
    return path


def card(index, base):
    return {"id": album_id(index), "title": TITLES[index % len(TITLES)] + ("" if index < len(TITLES) else f" {index}"),
            "coverImageUrl": f"{base}/cover-{index}.png", "description": "Texts for touch typists.",
            "category": CATEGORIES[index % len(CATEGORIES)], "albumType": index % 2, "difficulty": index % 3,
            "pricingType": 1 if index % 4 == 3 else 0, "textsCount": 5, "reviewsCount": [0, 1, 12, 1234][index % 4],
            "averageRating": [0, 5, 4.3, 4.26][index % 4], "purchasesCount": index * 7}


def conditions(step):
    return [{"minimumAttempts": 0, "minimumWpm": 0, "minimumAccuracy": 0},
            {"minimumAttempts": 2, "minimumWpm": 30, "minimumAccuracy": 90},
            {"minimumAttempts": 0, "minimumWpm": 35, "minimumAccuracy": 0},
            {"minimumAttempts": 0, "minimumWpm": 0, "minimumAccuracy": 92.5},
            {"minimumAttempts": 3, "minimumWpm": 40, "minimumAccuracy": 95}][step % 5]


def metadata(index, base):
    meta = card(index, base)
    meta["owner"] = {"id": str(uuid.uuid5(uuid.NAMESPACE_URL, "keystrel-owner")), "name": "Keystrel Team"}
    meta["tags"] = ["typing"]
    meta["language"] = {"code": "en", "name": "English"}
    meta["description"] = ("Five texts that build up your speed one step at a time. Each text asks a little "
                           "more of your accuracy and speed than the one before.")
    return meta


def main():
    folder, base = sys.argv[1], sys.argv[2].rstrip("/")
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 12
    covers = os.path.join(folder, "covers")
    os.makedirs(covers, exist_ok=True)
    for index in range(count):
        make_cover(covers, index)
    content = {}
    folder_record = {"id": str(uuid.uuid5(uuid.NAMESPACE_URL, "keystrel-folder")), "name": "Start Here",
                     "description": "Albums for your first weeks of touch typing.", "albumsCount": 4,
                     "coverImageUrls": [f"{base}/cover-{index}.png" for index in range(4)]}
    content["api/v2/albums/storefront"] = {"sections": [
        {"name": "New This Week", "layout": 0, "items": [{"type": 0, "album": card(i, base)} for i in range(0, 6)]},
        {"name": "Folders", "layout": 4, "items": [{"type": 1, "folder": folder_record}]},
        {"name": "Popular", "layout": 3, "items": [{"type": 0, "album": card(i, base)} for i in range(6, min(count, 12))]},
    ]}
    content["api/v2/albums/browse"] = {"folders": [folder_record], "items": [card(i, base) for i in range(count)]}
    content["api/v2/albums/search"] = {"folders": [], "items": [card(i, base) for i in range(3)]}
    content["api/v2/albums/folders/" + folder_record["id"]] = {
        "folder": folder_record, "albums": [card(i, base) for i in range(4)]}
    for index in range(count):
        texts = [{"id": str(uuid.uuid5(uuid.NAMESPACE_URL, f"keystrel-text-{index}-{step}")),
                  "title": f"Text {step + 1}", "sequence": step + 1, "conditions": conditions(step)}
                 for step in range(5)]
        content[f"api/v1/albums/{album_id(index)}/metadata"] = {
            "metadata": metadata(index, base), "isOwned": False, "texts": texts}
        content[f"api/v1/albums/{album_id(index)}"] = {"metadata": metadata(index, base), "typingTexts": [
            dict(text, text=TEXTS[(index + step) % len(TEXTS)], author="Keystrel", languageCode="en",
                 timeInSeconds=0, isSingleWord=False, isForUser=False, isDeleted=False,
                 createdAt="2025-03-01T10:00:00Z")
            for step, text in enumerate(texts)]}
    reviewer = lambda name: {"userId": str(uuid.uuid5(uuid.NAMESPACE_URL, name)), "displayName": name,
                             "countryCode": "US"}
    content["api/v1/reviews"] = {
        "items": [
            {"id": str(uuid.uuid5(uuid.NAMESPACE_URL, "review-1")), "userDetails": reviewer("Ann Lee"), "rating": 5,
             "title": "Finally faster", "body": "The steps are short enough to repeat and I passed 60 WPM.",
             "isEdited": False, "createdAt": "2025-03-04T10:00:00Z"},
            {"id": str(uuid.uuid5(uuid.NAMESPACE_URL, "review-2")), "userDetails": reviewer(""), "rating": 4,
             "title": "", "body": "Good texts, a little repetitive near the end.", "isEdited": True,
             "createdAt": "2025-02-11T10:00:00Z"}],
        "stats": {"averageRating": 4.5, "totalCount": 10, "oneStarCount": 0, "twoStarCount": 0,
                  "threeStarCount": 1, "fourStarCount": 3, "fiveStarCount": 6}}
    with open(os.path.join(folder, "content.json"), "w", encoding="utf-8") as file:
        json.dump(content, file)
    print(os.path.join(folder, "content.json"))


if __name__ == "__main__":
    main()
