package com.tindalworks.lanternvalesupperhousedeluxe;

public class MediaManager {
    public static float getTotalDuration(String file) {
        AppActivity.record("getTotalDuration:" + file);
        return 2.5f;
    }
}
