<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AlbumDetailsView</name>
    <message>
        <source>The album could not be loaded</source>
        <translation>The album could not be loaded</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Loading the album</source>
        <translation>Loading the album</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Remove from Favourites</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Add to Favourites</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>by %1</translation>
    </message>
    <message>
        <source>No ratings yet</source>
        <translation>No ratings yet</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Downloading…</translation>
    </message>
    <message>
        <source>Go Again</source>
        <translation>Go Again</translation>
    </message>
    <message>
        <source>The album could not be downloaded</source>
        <translation>The album could not be downloaded</translation>
    </message>
    <message>
        <source>About This Album</source>
        <translation>About This Album</translation>
    </message>
    <message>
        <source>No description.</source>
        <translation>No description.</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>Start the album again?</source>
        <translation>Start the album again?</translation>
    </message>
    <message>
        <source>Your progress through this album starts over. Your runs stay in your stats.</source>
        <translation>Your progress through this album starts over. Your runs stay in your stats.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>AlbumFolderView</name>
    <message>
        <source>Error loading albums</source>
        <translation>Error loading albums</translation>
    </message>
    <message>
        <source>Load Albums Again</source>
        <translation>Load Albums Again</translation>
    </message>
    <message>
        <source>No albums found</source>
        <translation>No albums found</translation>
    </message>
    <message>
        <source>This folder is empty.</source>
        <translation>This folder is empty.</translation>
    </message>
</context>
<context>
    <name>AlbumGridSkeleton</name>
    <message>
        <source>Loading albums</source>
        <translation>Loading albums</translation>
    </message>
</context>
<context>
    <name>AlbumProgressBar</name>
    <message>
        <source>Your Progress</source>
        <translation>Your Progress</translation>
    </message>
</context>
<context>
    <name>AlbumReviewRow</name>
    <message>
        <source>Someone</source>
        <translation>Someone</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Edited</translation>
    </message>
</context>
<context>
    <name>AlbumReviewsSection</name>
    <message>
        <source>Ratings &amp; Reviews</source>
        <translation>Ratings &amp; Reviews</translation>
    </message>
    <message>
        <source>Edit Your Review</source>
        <translation>Edit Your Review</translation>
    </message>
    <message>
        <source>Write a Review</source>
        <translation>Write a Review</translation>
    </message>
    <message>
        <source>The review could not be saved</source>
        <translation>The review could not be saved</translation>
    </message>
    <message>
        <source>Reviews show when Keystrel can be reached.</source>
        <translation>Reviews show when Keystrel can be reached.</translation>
    </message>
    <message>
        <source>The reviews could not be loaded</source>
        <translation>The reviews could not be loaded</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Your Review</source>
        <translation>Your Review</translation>
    </message>
    <message>
        <source>Delete Review</source>
        <translation>Delete Review</translation>
    </message>
    <message>
        <source>Pass a few more texts of this album to review it.</source>
        <translation>Pass a few more texts of this album to review it.</translation>
    </message>
    <message>
        <source>Download this album and pass a few of its texts to review it.</source>
        <translation>Download this album and pass a few of its texts to review it.</translation>
    </message>
    <message>
        <source>No reviews yet.</source>
        <translation>No reviews yet.</translation>
    </message>
    <message>
        <source>Loading More Reviews…</source>
        <translation>Loading More Reviews…</translation>
    </message>
    <message>
        <source>Show More Reviews</source>
        <translation>Show More Reviews</translation>
    </message>
    <message>
        <source>Delete your review?</source>
        <translation>Delete your review?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Reviews need an account on a Keystrel service, which this copy is not set up to reach.</source>
        <translation>Reviews need an account on a Keystrel service, which this copy is not set up to reach.</translation>
    </message>
</context>
<context>
    <name>AlbumStatsCard</name>
    <message>
        <source>Your Stats</source>
        <translation>Your Stats</translation>
    </message>
    <message>
        <source>In this album</source>
        <translation>In this album</translation>
    </message>
    <message>
        <source>Avg WPM</source>
        <translation>Avg WPM</translation>
    </message>
    <message>
        <source>words per minute</source>
        <translation>words per minute</translation>
    </message>
    <message>
        <source>Best WPM</source>
        <translation>Best WPM</translation>
    </message>
    <message>
        <source>personal best</source>
        <translation>personal best</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>avg correct keys</source>
        <translation>avg correct keys</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>total races done</source>
        <translation>total races done</translation>
    </message>
    <message>
        <source>Avg CPM</source>
        <translation>Avg CPM</translation>
    </message>
    <message>
        <source>chars per minute</source>
        <translation>chars per minute</translation>
    </message>
    <message>
        <source>Texts Done</source>
        <translation>Texts Done</translation>
    </message>
    <message>
        <source>completed texts</source>
        <translation>completed texts</translation>
    </message>
    <message>
        <source>No sessions yet. Practise a text of this album to see your stats here.</source>
        <translation>No sessions yet. Practise a text of this album to see your stats here.</translation>
    </message>
</context>
<context>
    <name>AlbumStepRow</name>
    <message>
        <source>Remove from Favourites</source>
        <translation>Remove from Favourites</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Add to Favourites</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Reset Progress</source>
        <translation>Reset Progress</translation>
    </message>
</context>
<context>
    <name>AlbumTags</name>
    <message>
        <source>Paid</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Challenging</source>
        <translation>Challenging</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Casual</translation>
    </message>
</context>
<context>
    <name>AlbumsView</name>
    <message>
        <source>Albums</source>
        <translation>Albums</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Albums Store</source>
        <translation>Albums Store</translation>
    </message>
    <message>
        <source>All Albums</source>
        <translation>All Albums</translation>
    </message>
    <message>
        <source>My Albums</source>
        <translation>My Albums</translation>
    </message>
</context>
<context>
    <name>AllAlbumsContent</name>
    <message>
        <source>Search albums</source>
        <translation>Search albums</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Newest</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Most Downloaded</source>
        <translation>Most Downloaded</translation>
    </message>
    <message>
        <source>Most Reviewed</source>
        <translation>Most Reviewed</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>The albums store needs a connection to Keystrel</source>
        <translation>The albums store needs a connection to Keystrel</translation>
    </message>
    <message>
        <source>Your account will connect when the server can be reached. Albums you have downloaded are in My Albums.</source>
        <translation>Your account will connect when the server can be reached. Albums you have downloaded are in My Albums.</translation>
    </message>
    <message>
        <source>Error loading albums</source>
        <translation>Error loading albums</translation>
    </message>
    <message>
        <source>Load Albums Again</source>
        <translation>Load Albums Again</translation>
    </message>
    <message>
        <source>No albums found</source>
        <translation>No albums found</translation>
    </message>
    <message>
        <source>Try other words.</source>
        <translation>Try other words.</translation>
    </message>
    <message>
        <source>There are no albums in %1 yet.</source>
        <translation>There are no albums in %1 yet.</translation>
    </message>
    <message>
        <source>Loading More…</source>
        <translation>Loading More…</translation>
    </message>
    <message>
        <source>Load More</source>
        <translation>Load More</translation>
    </message>
    <message>
        <source>This copy of Keystrel works offline</source>
        <translation>This copy of Keystrel works offline</translation>
    </message>
    <message>
        <source>Albums need an account on a Keystrel service, which this copy is not set up to reach. Albums you have downloaded are in My Albums.</source>
        <translation>Albums need an account on a Keystrel service, which this copy is not set up to reach. Albums you have downloaded are in My Albums.</translation>
    </message>
</context>
<context>
    <name>MyAlbumsContent</name>
    <message>
        <source>No albums yet</source>
        <translation>No albums yet</translation>
    </message>
    <message>
        <source>Download albums from the store to practise them here, even offline.</source>
        <translation>Download albums from the store to practise them here, even offline.</translation>
    </message>
    <message>
        <source>Browse Albums</source>
        <translation>Browse Albums</translation>
    </message>
</context>
<context>
    <name>ReviewStatsView</name>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
</context>
<context>
    <name>ReviewsSkeleton</name>
    <message>
        <source>Loading the reviews</source>
        <translation>Loading the reviews</translation>
    </message>
</context>
<context>
    <name>WriteReviewSheet</name>
    <message>
        <source>Edit Your Review</source>
        <translation>Edit Your Review</translation>
    </message>
    <message>
        <source>Write a Review</source>
        <translation>Write a Review</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Sum it up</source>
        <translation>Sum it up</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>What did you like? What could be better?</source>
        <translation>What did you like? What could be better?</translation>
    </message>
</context>
<context>
    <name>keystrel::AlbumTexts</name>
    <message>
        <source>Write a Review</source>
        <translation>Write a Review</translation>
    </message>
    <message>
        <source>Unable to connect to the server. Please check your internet connection and try again.</source>
        <translation>Unable to connect to the server. Please check your internet connection and try again.</translation>
    </message>
    <message>
        <source>Your account is not connected to Keystrel yet.</source>
        <translation>Your account is not connected to Keystrel yet.</translation>
    </message>
    <message>
        <source>This album has no texts Keystrel can practise.</source>
        <translation>This album has no texts Keystrel can practise.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message>
        <source>Get It</source>
        <translation>Get It</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Go Again</source>
        <translation>Go Again</translation>
    </message>
    <message>
        <source>1 Attempt</source>
        <translation>1 Attempt</translation>
    </message>
    <message>
        <source>%1 Attempts</source>
        <translation>%1 Attempts</translation>
    </message>
    <message>
        <source>Min. %1 Attempts</source>
        <translation>Min. %1 Attempts</translation>
    </message>
    <message>
        <source>+%1 WPM</source>
        <translation>+%1 WPM</translation>
    </message>
    <message>
        <source>+%1% Accuracy</source>
        <translation>+%1% Accuracy</translation>
    </message>
    <message>
        <source>Locked until you complete text #%1</source>
        <translation>Locked until you complete text #%1</translation>
    </message>
    <message numerus="yes">
        <source>%n Rating(s)</source>
        <translation>
            <numerusform>%Ln Rating</numerusform>
            <numerusform>%Ln Ratings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Download(s)</source>
        <translation>
            <numerusform>%Ln Download</numerusform>
            <numerusform>%Ln Downloads</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Texts</source>
        <translation>
            <numerusform>%Ln Text</numerusform>
            <numerusform>%Ln Texts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Albums</source>
        <translation>
            <numerusform>%Ln Album</numerusform>
            <numerusform>%Ln Albums</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 texts</source>
        <translation>%1 of %2 texts</translation>
    </message>
    <message>
        <source>%1 of %2 texts passed</source>
        <translation>%1 of %2 texts passed</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>now</source>
        <translation>now</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%Ln minute ago</numerusform>
            <numerusform>%Ln minutes ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%Ln hour ago</numerusform>
            <numerusform>%Ln hours ago</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>yesterday</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%Ln day ago</numerusform>
            <numerusform>%Ln days ago</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>last week</translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>%Ln week ago</numerusform>
            <numerusform>%Ln weeks ago</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>last month</translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>%Ln month ago</numerusform>
            <numerusform>%Ln months ago</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>last year</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>%Ln year ago</numerusform>
            <numerusform>%Ln years ago</numerusform>
        </translation>
    </message>
    <message>
        <source>Album completed</source>
        <translation>Album completed</translation>
    </message>
    <message>
        <source>Enjoying the album?</source>
        <translation>Enjoying the album?</translation>
    </message>
    <message>
        <source>You finished every text. Tell others what you thought.</source>
        <translation>You finished every text. Tell others what you thought.</translation>
    </message>
    <message>
        <source>You finished “%1”. Tell others what you thought.</source>
        <translation>You finished “%1”. Tell others what you thought.</translation>
    </message>
    <message>
        <source>You have passed a tenth or more of this album. Tell others what you think.</source>
        <translation>You have passed a tenth or more of this album. Tell others what you think.</translation>
    </message>
    <message>
        <source>You have passed a tenth or more of “%1”. Tell others what you think.</source>
        <translation>You have passed a tenth or more of “%1”. Tell others what you think.</translation>
    </message>
</context>
</TS>
