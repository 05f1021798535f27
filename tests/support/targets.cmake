# Tools run by hand, never by ctest.
# gera_icones: draws the PNG icons of assets/icons.
add_executable(gera_icones EXCLUDE_FROM_ALL ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/ferramentas/GeraIcones.cpp)
target_link_libraries(gera_icones PRIVATE Qt6::Gui)

# servidor_empresa: the company server with the sample company, for a synchronisation tried by hand,
#   or (--sql) the statements of a synchronised device
#   build/servidor_empresa [--endereco 127.0.0.1]... [--porta 911] [--servico NOME] [--grande] [--sql]
#   Built from its own few sources rather than the whole test support, and linked only to the
#   libraries it uses: the web view library alone, once loaded, starts the web engine and warns.
set(SUPORTE ${CMAKE_CURRENT_SOURCE_DIR}/tests/support)
add_executable(servidor_empresa ${SUPORTE}/programas/servidor_empresa.cpp ${SUPORTE}/ServidorEmpresa.cpp
    ${SUPORTE}/EmpresaExemplo.cpp ${SUPORTE}/RecebidosEmpresa.cpp)
target_include_directories(servidor_empresa PRIVATE ${SUPORTE})
target_link_libraries(servidor_empresa PRIVATE trilho_core)
target_link_options(servidor_empresa PRIVATE LINKER:--as-needed)

# Screenshot tools for reviewers (scripts/screenshots runs each): every
# ferramentas/CapturasAlgo.cpp becomes the target capturas_algo.
file(GLOB CAPTURAS_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/ferramentas/Capturas*.cpp)
foreach(src ${CAPTURAS_SOURCES})
    get_filename_component(nome ${src} NAME_WE)
    string(REGEX REPLACE "([a-z])([A-Z])" "\\1_\\2" nome "${nome}")
    string(TOLOWER "${nome}" nome)
    add_executable(${nome} EXCLUDE_FROM_ALL ${src})
    target_link_libraries(${nome} PRIVATE test_support)
endforeach()

# The sample-company test seeds its database from `servidor_empresa --sql`, and runs the server
# on port 911 as a person would.
add_dependencies(tst_empresa_exemplo servidor_empresa)
set_tests_properties(tst_empresa_exemplo PROPERTIES RESOURCE_LOCK porta911)

# folha_contatos: every PNG of a folder on one contact sheet (scripts/screenshots --dia).
#   build/folha_contatos <pasta> <folha.png> [colunas] [titulo]
add_executable(folha_contatos EXCLUDE_FROM_ALL ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/ferramentas/FolhaContatos.cpp)
target_link_libraries(folha_contatos PRIVATE Qt6::Gui)
