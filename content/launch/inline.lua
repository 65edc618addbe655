-- The sandbox's settings file runs this after welcome.lua.
inlineScript("greet('captain')")
