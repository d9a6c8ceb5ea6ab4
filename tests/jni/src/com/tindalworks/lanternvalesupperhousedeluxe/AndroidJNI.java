package com.tindalworks.lanternvalesupperhousedeluxe;

// The host bridge class: the native callbacks the library implements (the
// ones the harness fires).
public class AndroidJNI {
    public static native boolean InAppPurchased(String text);
    public static native void InAppPriceListCallback(String[] ids, String[] prices);
    public static native void SignInCancelOrDone();
    public static native void LBUserDetails(String[] ids, String[][] names, String[][] values);
    public static native void LBChatUpdateDetails(String[] ids, String[][] names, String[][] values);
    public static native int getDownloadPercentage(String percent);
    public static native boolean isSoundFIleExist(String file);
    public static native void downloadFIleSuccess(String file);
    public static native void readDataCallback(String account, String document, String[] keys,
                                               int[] values);
    public static native void readDataCallbackNoDocFail(String account, String document);
    // An older host's form, without the account.
    public static native void readDataCallbackNoDocFail(String document);
    public static native String[] getGlobalKeyName();
    public static native int[] getGlobalKeyValue();
    public static native String[] getKeyName(int truck);
    public static native String getTruckDocumentName(int truck);
    public static native int getTotalTrucksNum();

    public static void rateThisApp() { AppActivity.record("rateThisApp"); }
}
